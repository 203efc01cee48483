// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::EnterRetreat() {}
void CEnvoyView::EnterDisband() {}
void CEnvoyView::EnterBuild() {}

}  // namespace envoy
