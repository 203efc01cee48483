// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::BuildGame() {}
void CEnvoyView::ModifyGame() {}
void CEnvoyView::SelectBuildUnit(int) {}
void CEnvoyView::SelectBuildCentre(int) {}
CommandState CEnvoyView::UpdateBuildBarButton(int) const { return {}; }
void CEnvoyView::PlaceOnBoard() {}
void CEnvoyView::SetCentreOwner(int) {}
void CEnvoyView::RemoveFromBoard() {}
void CEnvoyView::CommitBuiltGame() {}

}  // namespace envoy
