#pragma once
// The Build Bar: a floating bar of 21 buttons, the army, fleet and supply centre of each power,
// in three rows of seven. It is never docked.

#include <QWidget>
#include <array>

class QAction;
class QToolButton;

namespace envoy::qt {

class CBuildBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 21;
    static constexpr int kButtonsPerRow = 7;

    // The actions of commands 32796..32816, in that order.
    CBuildBar(const std::array<QAction*, kButtonCount>& actions, QWidget* owner);

    QToolButton* Button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

protected:
    bool event(QEvent* event) override;

private:
    std::array<QToolButton*, kButtonCount> m_buttons{};
};

}  // namespace envoy::qt
