#include "app/moves_dialog.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/qt_text.h"
#include "app/window_placement.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

// The widest line the list can hold: two-digit number, a support or convoy of a move, in the
// broadest letters. The template's width was measured for a narrower font than most desktops use.
const QString kWidestLine = QStringLiteral("34. MAt C NAt - Wes");

}  // namespace

CMovesDlg::CMovesDlg(CEnvoyView& view, QWidget* parent, std::function<void()> focusMap)
    : ModelessDialog(parent),
      m_list(new QListWidget),
      m_delete(new QPushButton(tr("&Delete Move"))),
      m_startAgain(new QPushButton(tr("&Start again"))),
      m_adjudicate(new QPushButton(tr("&Adjudicate"))) {
    setWindowTitle(tr("Moves"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is one line of the same font: told so, the list lays out a new line alone
    // instead of measuring all of them again each time one is added and selected.
    m_list->setUniformItemSizes(true);
    m_applySelection.setSingleShot(true);
    connect(&m_applySelection, &QTimer::timeout, this, [this] { ApplySelection(); });
    // A line the user selects meanwhile is the one selected.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        m_pendingSelection.reset();
        m_applySelection.stop();
    });
    // A focused button takes Return, as on every desktop; Return adjudicates only while no
    // other button has the focus.
    m_delete->setAutoDefault(true);
    m_startAgain->setAutoDefault(true);
    m_adjudicate->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_list, 1);
    for (QPushButton* button : {m_delete, m_startAgain, m_adjudicate}) {
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }

    // Each of these may close this very dialog; CloseWindow only schedules the deletion.
    const auto then = [focusMap = std::move(focusMap)] {
        if (focusMap) {
            focusMap();
        }
    };
    connect(m_delete, &QPushButton::clicked, this, [&view, then] {
        view.OnDeleteMove();
        then();
    });
    connect(m_startAgain, &QPushButton::clicked, this, [&view, then] {
        view.ClearMoves();
        then();
    });
    connect(m_adjudicate, &QPushButton::clicked, this, [&view] { view.Adjudicate(); });

    const int width = std::max(WidthForLongestLine(), WidthForTitle());
    resize(DialogSize(75, 226).expandedTo(QSize(width, 0)));
    // Beside the map, where the eye is while orders are clicked; kept inside the screen.
    PlaceOnScreen(*this, parent != nullptr ? parent->frameGeometry().topRight() + QPoint(1, 0)
                                           : DialogUnits(780, 0));
}

// The window manager draws the title with its own font beside an icon and three buttons; the
// room they take is not known here, so a generous allowance keeps "Moves" from being cut.
int CMovesDlg::WidthForTitle() const {
    constexpr int kTitleBarButtons = 120;
    return QFontMetrics(font()).horizontalAdvance(windowTitle()) * 3 / 2 + kTitleBarButtons;
}

int CMovesDlg::WidthForLongestLine() const {
    const int text = QFontMetrics(m_list->font()).horizontalAdvance(kWidestLine);
    const int scrollBar = m_list->verticalScrollBar()->sizeHint().width();
    const int itemPadding = 8;
    const QMargins margins = layout()->contentsMargins();
    return text + scrollBar + itemPadding + 2 * m_list->frameWidth() + margins.left() +
           margins.right();
}

void CMovesDlg::AddLine(std::string_view text) {
    m_list->addItem(ToQt(text));
}

// Selecting a line lays out every line added since the last selection: a season's orders
// entered together (Back enters them all again) would lay the list out once per order. The line
// is selected once the command's lines are in; until then the list answers with it.
bool CMovesDlg::SetSelection(int line) {
    if (line < 0 || line >= m_list->count()) {
        m_pendingSelection.reset();
        m_applySelection.stop();
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
        return false;
    }
    m_pendingSelection = line;
    m_applySelection.start(0);
    return true;
}

void CMovesDlg::ApplySelection() {
    m_applySelection.stop();
    if (const auto line = std::exchange(m_pendingSelection, std::nullopt)) {
        m_list->setCurrentRow(*line);
    }
}

int CMovesDlg::Selection() const {
    if (m_pendingSelection) {
        return *m_pendingSelection;
    }
    const auto selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.front());
}

int CMovesDlg::LineCount() const {
    return m_list->count();
}

void CMovesDlg::DeleteLine(int line) {
    ApplySelection();  // so that the list moves the selection with the lines after it
    delete m_list->takeItem(line);
}

void CMovesDlg::SetCommandsEnabled(bool enabled) {
    for (QPushButton* button : {m_delete, m_startAgain, m_adjudicate}) {
        if (button->isEnabled() != enabled) {
            button->setEnabled(enabled);
        }
    }
}

}  // namespace envoy::qt
