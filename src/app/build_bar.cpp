#include "app/build_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QToolButton>

#include "game/types.h"

namespace envoy::qt {

CBuildBar::CBuildBar(const std::array<QAction*, kButtonCount>& actions, QWidget* owner)
    : QDockWidget(tr("Build Bar"), owner) {
    setObjectName(QStringLiteral("BuildBar"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto* buttons = new QWidget(this);
    m_grid = new QGridLayout(buttons);
    m_grid->setContentsMargins(2, 2, 2, 2);
    m_grid->setSpacing(1);
    m_grid->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new QToolButton(buttons);
        button->setDefaultAction(actions[static_cast<std::size_t>(i)]);
        button->setIconSize(QSize(kIconWidth, kIconHeight));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    m_sideways = true;  // so that the first arrangement lays the buttons out
    Arrange();
    setWidget(buttons);
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { Arrange(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { Arrange(); });
    // A dock shown for the first time learns its place only as it shows.
    connect(this, &QDockWidget::visibilityChanged, this, [this] { Arrange(); });
    hide();
}

void CBuildBar::Arrange() {
    const auto* window = qobject_cast<const QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area =
        window == nullptr || isFloating() ? Qt::NoDockWidgetArea : window->dockWidgetArea(this);
    const bool sideways = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    if (sideways == m_sideways) {
        return;
    }
    m_sideways = sideways;
    for (int i = 0; i < kButtonCount; ++i) {
        QToolButton* button = m_buttons[static_cast<std::size_t>(i)];
        m_grid->removeWidget(button);
        const int kind = i / kButtonsPerRow;
        const int power = i % kButtonsPerRow;
        m_grid->addWidget(button, sideways ? power : kind, sideways ? kind : power);
    }
}

// Floating, the bar is a window of its own, where a button's prompt would stop; the main
// window's status bar shows it, as it does for the tool bar's buttons.
bool CBuildBar::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip && isFloating() && parentWidget() != nullptr) {
        return QCoreApplication::sendEvent(parentWidget(), event);
    }
    return QDockWidget::event(event);
}

}  // namespace envoy::qt
