#pragma once
// The answers a prompt offers besides a click on the map: "Disband" for a retreat and
// "No Build" for a build, shown beside the prompt's banner while the answer is open.

#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <functional>
#include <span>

#include "play/order_overlay.h"

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class MapCanvas;

class PromptAnswers : public QWidget {
    Q_OBJECT
public:
    // `run` runs a command id as the menus do; the widget lies over the view that shows `map`.
    PromptAnswers(MapCanvas* map, std::function<void(int)> run);
    // Shows the answers the view accepts now, right of the overlay's banner where the map
    // draws it, or at the top left.
    void Refresh(const CEnvoyView& view, std::span<const OverlayItem> overlay);
    QPushButton* Disband() const { return m_disband; }
    QPushButton* NoBuild() const { return m_noBuild; }

private:
    MapCanvas* m_map;
    QPushButton* m_disband;
    QPushButton* m_noBuild;
};

}  // namespace envoy::qt
