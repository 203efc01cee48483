#include "app/build_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QToolButton>

#include "game/types.h"

namespace envoy::qt {

CBuildBar::CBuildBar(const std::array<QAction*, kButtonCount>& actions, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint) {
    setWindowTitle(tr("Build Bar"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(actions[static_cast<std::size_t>(i)]);
        button->setIconSize(QSize(kIconWidth, kIconHeight));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button, i / kButtonsPerRow, i % kButtonsPerRow);
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    hide();
}

// The bar is a window of its own, where a button's prompt would stop; the main window's status
// bar shows it, as it does for the tool bar's buttons.
bool CBuildBar::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip && parentWidget() != nullptr) {
        return QCoreApplication::sendEvent(parentWidget(), event);
    }
    return QWidget::event(event);
}

}  // namespace envoy::qt
