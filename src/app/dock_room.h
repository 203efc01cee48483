#pragma once
// The docks beside the map (Build Bar, Building Game, Game Record) take their room from the
// window rather than from the map: a dock shown at a side widens the window by what the map
// would lose, as far as the available screen allows, and gives that back when it hides.

class QDockWidget;
class QMainWindow;

namespace envoy::qt {

// Docks the widget where the window last had it, or else at the right edge of the window;
// false when there was no remembered place.
bool DockBesideMap(QMainWindow& window, QDockWidget& dock);

void ShowDockBesideMap(QMainWindow& window, QDockWidget& dock);
void HideDockBesideMap(QMainWindow& window, QDockWidget& dock);

}  // namespace envoy::qt
