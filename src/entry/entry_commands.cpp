// Placeholder bodies, filled in by the work on this subsystem.
#include "game/envoy_view.h"

namespace envoy {

void CEnvoyView::OnMouseMove(int x, int y) { m_hoverProvince = ProvinceAtPoint(x, y); }
void CEnvoyView::OnLButtonDown() {}
void CEnvoyView::OnLButtonDblClk() {}
void CEnvoyView::OnRButtonDown() {}
void CEnvoyView::OnContextMenu() {}
void CEnvoyView::BuildClick() {}
void CEnvoyView::OnKeyTyped(char) {}
void CEnvoyView::EnterMove() {}
void CEnvoyView::ResetMove() {}
void CEnvoyView::OnSupports() {}
void CEnvoyView::OnConvoys() {}
void CEnvoyView::OnFastEntry() { m_fastEntry = !m_fastEntry; }
CommandState CEnvoyView::UpdateCommand(int) const { return {true, false}; }

}  // namespace envoy
