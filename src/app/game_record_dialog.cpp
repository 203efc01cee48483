/*
 * Builds the Game Record dock from the view's document history: a list with a start line and one
 * line per step, a read-only pane for the chosen step, and buttons to go to a step, save the
 * record or close. Refresh rebuilds the list and stores a mark of the history. RefreshIfChanged
 * compares a fresh mark against the stored one, so the list is rebuilt only when play changed the
 * history. A row number equals a history position, with row 0 as the start, and that number is
 * what GoToChosenStep passes to the view.
 */
#include "app/game_record_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dock_room.h"
#include "app/qt_text.h"
#include "game/game_file.h"
#include "game/position.h"
#include "history/history_record.h"
#include "history/step_description.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

// A report's lines may end in "\r\n"; removing the carriage returns leaves plain newlines for the
// text pane.
QString WithoutCarriageReturns(const std::string& text) {
    QString shown = ToQt(text);
    shown.remove(QLatin1Char('\r'));
    return shown;
}

// When the start position cannot be read, the line still reads "Start: " with no season after it.
QString StartText(const CEnvoyDoc& document) {
    const auto start = ReadPosition(document.History().Start(), document);
    return QStringLiteral("Start: ") + (start ? ToQt(SeasonName(*start)) : QString());
}

}  // namespace

CGameRecordDlg::CGameRecordDlg(CEnvoyView& view, QWidget* parent)
    : QDockWidget(parent),
      m_view(view),
      m_list(new QListWidget(this)),
      m_text(new QPlainTextEdit(this)),
      m_goTo(new QPushButton(tr("&Go to This Step"), this)),
      m_save(new QPushButton(tr("Save Record..."), this)) {
    setWindowTitle(tr("Game Record"));
    setObjectName(QStringLiteral("GameRecord"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_list, 1);
    m_text->setReadOnly(true);
    layout->addWidget(m_text, 2);

    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(tr("Close"), this);
    // With autoDefault off, none of the buttons becomes a default button that Return would press.
    for (QPushButton* button : {m_goTo, m_save, close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // The lambda reads m_runFileDialog only when it is called, so a runner set later through
    // SetFileDialogRunner is still used.
    m_chooseFile = [this](const QString& suggestion) {
        return ChooseFile(
            this, {tr("Save Record"), tr("Text files (*.txt)"), QString(), true, suggestion},
            m_runFileDialog);
    };
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { ShowChosenStep(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { GoToChosenStep(); });
    connect(m_goTo, &QPushButton::clicked, this, [this] { GoToChosenStep(); });
    connect(m_save, &QPushButton::clicked, this, [this] { SaveRecordAs(); });
    // Inside a main window, closing goes through HideDockBesideMap so the width the dock added to
    // the window is given back; elsewhere the dock is only hidden.
    connect(close, &QPushButton::clicked, this, [this] {
        if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
            HideDockBesideMap(*window, *this);
        } else {
            hide();
        }
    });
    setWidget(content);
    // Filling the list here also stores the mark, so the first RefreshIfChanged rebuilds nothing
    // unless the history has changed meanwhile.
    Refresh();
}

// The number of steps, the position shown and the last step's line tell every change play
// makes: a step taken, undone, redone or replaced, a move to another step.
std::string CGameRecordDlg::HistoryMark() const {
    const auto& history = m_view.Document().History();
    std::string mark = std::to_string(history.StepCount()) + ':' + std::to_string(history.Cursor());
    if (!history.Empty()) {
        mark += StepListText(history.Step(history.StepCount()));
    }
    return mark;
}

void CGameRecordDlg::RefreshIfChanged() {
    if (HistoryMark() != m_listedMark) {
        Refresh();
    }
}

// One line for the start and one for each step; the position shown is in bold and chosen.
void CGameRecordDlg::Refresh() {
    const auto& history = m_view.Document().History();
    m_listedMark = HistoryMark();
    m_list->clear();
    m_list->addItem(StartText(m_view.Document()));
    for (const auto& step : history.Steps()) {
        m_list->addItem(ToQt(StepListText(step)));
    }
    // The cursor is used as a row: position 0 is the start line and position n the n-th step, so
    // it lies in 0..StepCount.
    QListWidgetItem* shown = m_list->item(history.Cursor());
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    m_list->setCurrentRow(history.Cursor());
    m_save->setEnabled(!history.Empty());
    ShowChosenStep();
}

void CGameRecordDlg::ShowChosenStep() {
    const auto& history = m_view.Document().History();
    const int row = m_list->currentRow();
    // Going to the position already shown is disabled, and so is going anywhere with no row chosen
    // (-1).
    m_goTo->setEnabled(row >= 0 && row != history.Cursor());
    // With 3 steps, rows 1 to 3 show their step, row 0 shows the start note, and -1 shows an empty
    // pane.
    if (row < 1 || row > history.StepCount()) {
        m_text->setPlainText(row == 0 ? tr("The position the record starts from.") : QString());
        return;
    }
    const auto& step = history.Step(row);
    m_text->setPlainText(
        step.kind == StepKind::Adjudication
            ? WithoutCarriageReturns(ReportWithReasons(step.report, step.season, step.failures))
            : ToQt(StepListText(step)));
}

void CGameRecordDlg::GoToChosenStep() {
    // The list is rebuilt only when the view accepted the move; a refused move leaves the list and
    // the choice as they were.
    if (m_view.GoToHistoryPosition(m_list->currentRow())) {
        Refresh();
    }
}

void CGameRecordDlg::SaveRecordAs() {
    const auto& document = m_view.Document();
    const QString title = ToQt(document.Title());
    // The suggestion is the title up to its first dot plus " record.txt", in the start folder: a
    // title "spring.stc" gives "spring record.txt".
    const QString suggestion =
        QDir(StartFolder(ToQtFileName(document.PathName())))
            .filePath(title.section(QLatin1Char('.'), 0, 0) + QStringLiteral(" record.txt"));
    const QString path = m_chooseFile(suggestion);
    if (!path.isEmpty()) {
        SaveRecord(path);
    }
}

bool CGameRecordDlg::SaveRecord(const QString& path) {
    const std::string text = RecordText(m_view.Document().History(), m_view.Document());
    // Only a successful write remembers the folder; a failed one warns and leaves the remembered
    // folder unchanged.
    if (WriteFileAtomically(FromQtFileName(path),
                            std::vector<std::uint8_t>(text.begin(), text.end()))) {
        RememberFolder(path);
        return true;
    }
    QMessageBox::warning(this, ToQt(kMessageCaption),
                         tr("The record could not be written to %1.").arg(path));
    return false;
}

}  // namespace envoy::qt
