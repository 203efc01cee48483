#pragma once
// The Build Bar: 21 buttons, the army, fleet and supply centre of each power. It docks at an edge
// of the main window, clear of the map: at the top or bottom in three rows of seven, at a side in
// seven rows of three (one power a row); floating, in three rows of seven.

#include <QDockWidget>
#include <array>

class QAction;
class QGridLayout;
class QToolButton;

namespace envoy::qt {

class CBuildBar : public QDockWidget {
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
    void Arrange();

    QGridLayout* m_grid = nullptr;
    std::array<QToolButton*, kButtonCount> m_buttons{};
    bool m_sideways = false;
};

}  // namespace envoy::qt
