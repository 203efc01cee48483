// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::MovesAppendLine(const std::string&) {}
void CEnvoyView::MovesSelectLine(int) {}
void CEnvoyView::OnDeleteMove() {}
void CEnvoyView::DeleteMoveOrder(int) {}
void CEnvoyView::ClearMoves() {}

}  // namespace envoy
