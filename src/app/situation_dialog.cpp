#include "app/situation_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/window_placement.h"

namespace envoy::qt {

CSituationDlg::CSituationDlg(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), m_edit(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    auto* menuBar = new QMenuBar(this);
    QMenu* edit = menuBar->addMenu(tr("&Edit"));
    m_selectAll = edit->addAction(tr("Select &All"));
    m_selectAll->setStatusTip(tr("Selects the entire contents"));
    m_copy = edit->addAction(tr("&Copy"));
    m_copy->setStatusTip(tr("Copy the selection and put it on the Clipboard"));
    layout->setMenuBar(menuBar);

    m_edit->setReadOnly(true);
    m_edit->installEventFilter(this);
    m_edit->setPlainText(text);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_edit);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_selectAll, &QAction::triggered, this, [this] {
        m_edit->setFocus();
        m_edit->selectAll();
    });
    connect(m_copy, &QAction::triggered, m_edit, &QPlainTextEdit::copy);

    resize(DialogSize(178, 184).expandedTo(QSize(0, HeightForText())));
    PlaceOnScreen(*this, DialogUnits(625, 0));
}

void CSituationDlg::SetText(const QString& text) {
    m_edit->setPlainText(text);
}

// Tall enough for the whole text (the seven powers of a results report) where the screen has
// room, so that it reads without scrolling; a longer text scrolls within the screen's height.
int CSituationDlg::HeightForText() const {
    const int lines = m_edit->document()->blockCount() + 1;  // a line of slack for the viewport
    const int text = lines * QFontMetrics(m_edit->font()).lineSpacing() +
                     2 * static_cast<int>(m_edit->document()->documentMargin()) +
                     2 * m_edit->frameWidth();
    const int chrome = layout()->totalSizeHint().height() - m_edit->sizeHint().height();
    int available = text + chrome;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        constexpr int kTitleBar = 40;
        available = std::min(available, screen->availableGeometry().height() - kTitleBar);
    }
    return available;
}

void CSituationDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_edit->setFocus();
}

// The text keeps the Enter key for itself, as an editor would: read-only, it does nothing with
// it, and Enter pressed while reading does not close the window through the default button.
bool CSituationDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace envoy::qt
