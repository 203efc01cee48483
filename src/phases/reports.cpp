// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::ShowSituation() {}
std::string CEnvoyView::SituationReport() const { return {}; }
std::string CEnvoyView::PowerSituation(int) const { return {}; }
void CEnvoyView::ShowHelp() {}
void CEnvoyView::ShowRules() {}

}  // namespace envoy
