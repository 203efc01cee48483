/*
 * Checks typed or pasted order text line by line and enters the lines that pass. Every edit of the
 * text runs Check, which passes the whole text through CheckOrderText against the view and the
 * document's rules and rebuilds the mark list, one row per checked line, so that row i faces line
 * i of the text. AddOrders checks the text again, hands the result to EnterCheckedLines, then
 * rewrites the text with only the lines that were not taken and runs the `entered` callback.
 */
#include "app/order_text_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "entry/order_text.h"
#include "game/rule_set.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

// The mark of a line and its colour: green accepted, red refused, dark orange illegal.
QListWidgetItem* MarkOf(const CheckedLine& line, const GameState& game) {
    // A blank line still gets an empty row, so the marks stay level with the text lines below it.
    auto* item = new QListWidgetItem;
    switch (line.verdict) {
        case LineVerdict::kBlank:
            break;
        case LineVerdict::kHeader:
            item->setText(
                QObject::tr("orders of %1").arg(ToQt(game.m_powers[line.read.order.power].name)));
            break;
        case LineVerdict::kAccepted:
            item->setText(line.replaces ? QObject::tr("accepted: replaces the unit's order")
                                        : QObject::tr("accepted"));
            item->setForeground(QColor(0, 128, 0));
            break;
        case LineVerdict::kIllegal:
            item->setText(QObject::tr("illegal: %1").arg(ToQt(line.reason)));
            item->setForeground(QColor(176, 96, 0));
            break;
        case LineVerdict::kRefused:
            item->setText(QObject::tr("refused: %1").arg(ToQt(line.reason)));
            item->setForeground(QColor(192, 0, 0));
            break;
    }
    return item;
}

}  // namespace

COrderTextDlg::COrderTextDlg(CEnvoyView& view, QWidget* parent, std::function<void()> entered)
    : QDialog(parent),
      m_view(view),
      m_entered(std::move(entered)),
      m_input(new QPlainTextEdit(this)),
      m_marks(new QListWidget(this)),
      m_add(new QPushButton(tr("&Add Orders"), this)) {
    setWindowTitle(tr("Enter Orders as Text"));
    setModal(false);
    m_input->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_input->setPlaceholderText(tr("England:\nF London - North Sea\nA Lvp - Yor\nF Edi - Nwg"));
    m_marks->setSelectionMode(QAbstractItemView::NoSelection);
    m_marks->setFocusPolicy(Qt::NoFocus);
    // One mark a line, scrolled with the text: both scroll a line at a time.
    m_marks->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Both scroll bars count lines: the text edit's counts text lines, and ScrollPerItem makes the
    // list's count rows. So the text's value can be copied to the list as it is. The marks take no
    // focus, so they only ever follow the text.
    connect(m_input->verticalScrollBar(), &QScrollBar::valueChanged, m_marks->verticalScrollBar(),
            &QScrollBar::setValue);
    auto* close = new QPushButton(tr("Close"), this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_add, QDialogButtonBox::ActionRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    auto* panes = new QHBoxLayout;
    panes->addWidget(m_input, 1);
    panes->addWidget(m_marks, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Orders in Envoy's lines (Par - Bur) or as players write them (A Par - Bur), one a "
           "line, under a power's name:"),
        this));
    layout->addLayout(panes);
    layout->addWidget(buttons);
    connect(m_input, &QPlainTextEdit::textChanged, this, &COrderTextDlg::Check);
    connect(m_add, &QPushButton::clicked, this, &COrderTextDlg::AddOrders);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    resize(900, 420);
    // Runs once with the starting text so that the marks and Add Orders' enabled state hold from
    // the first show.
    Check();
}

void COrderTextDlg::Check() {
    const auto checked =
        CheckOrderText(FromQt(m_input->toPlainText()), m_view, GameRules(m_view.Document()));
    m_marks->clear();
    bool any = false;
    for (const auto& line : checked) {
        m_marks->addItem(MarkOf(line, m_view));
        // Illegal lines enable Add Orders as well as accepted ones; refused, header and blank
        // lines do not.
        any =
            any || line.verdict == LineVerdict::kAccepted || line.verdict == LineVerdict::kIllegal;
    }
    m_add->setEnabled(any);
}

void COrderTextDlg::AddOrders() {
    const QString text = m_input->toPlainText();
    // The text is checked again rather than reusing the marks, since the board may have changed
    // since the last Check.
    const auto checked = CheckOrderText(FromQt(text), m_view, GameRules(m_view.Document()));
    // `taken` is indexed like `checked`: taken[i] is true when line i was entered.
    const auto taken = EnterCheckedLines(m_view, checked);
    // What was taken leaves the text; the rest stays, each under the power it was read for.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList kept;
    int power = 0;  // of the last header kept
    // Both sizes bound the loop, so a check result longer or shorter than the split text never
    // indexes past either.
    for (std::size_t i = 0; i < checked.size() && i < static_cast<std::size_t>(lines.size()); ++i) {
        const auto verdict = checked[i].verdict;
        // Old headers are dropped and written again only above the lines kept. With a header, one
        // line taken and one refused, the text becomes a header and the refused line, and a power
        // whose lines all went in leaves no empty header behind.
        if (verdict == LineVerdict::kHeader || verdict == LineVerdict::kBlank || taken[i]) {
            continue;
        }
        // A line read with power 0 gets no header of its own and stays under whichever header was
        // kept last.
        if (const int of = checked[i].read.order.power; of != 0 && of != power) {
            kept << ToQt(FormatPowerHeader(of, m_view));
            power = of;
        }
        kept << lines[static_cast<qsizetype>(i)];
    }
    // Setting the text emits textChanged, so Check marks what is left.
    m_input->setPlainText(kept.join(QLatin1Char('\n')));
    if (m_entered) {
        m_entered();
    }
}

}  // namespace envoy::qt
