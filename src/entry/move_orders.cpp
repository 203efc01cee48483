// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::AddMoveOrder() {}
void CEnvoyView::RejectMove(const std::string&) {}
void CEnvoyView::DrawMoveNumber(int) {}

}  // namespace envoy
