#pragma once
// Where the printed province labels stand on the map picture: a label that an icon covers moves,
// where its province has room, to the nearest place inside the province that no icon, marker or
// other label covers. Run by the same one-off tool as the markers; its result is checked in as
// the label points of the map source.

#include <optional>
#include <utility>
#include <vector>

#include "map/marker_placement.h"

namespace envoy {

// The nearest centre for the label box of the province where the whole box lies inside the
// province, off its borders, and clear of every icon, marker and other label; nothing when the
// province has no such place within a short way of the label's place.
std::optional<MapPoint> RoomForLabel(const MapSurface& surface, const MarkerLayout& layout,
                                     int province);

// The labels of the surface, each one that an icon covers moved to the room its province has.
std::vector<std::pair<int, MapRect>> PlaceLabels(const MapSurface& surface,
                                                 const MarkerLayout& layout);

// Whether an icon of the province covers any pixel of its label box.
bool OwnIconCovers(const MarkerLayout& layout, int province, const MapRect& box);

}  // namespace envoy
