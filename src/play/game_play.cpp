#include "play/game_play.h"

#include "game/envoy_view.h"
#include "game/guarded_save.h"

namespace envoy {
namespace {

// A number that names no province stands for none, as a name of no province does.
int ProvinceOrNone(int province) {
    return province >= 1 && province <= kProvinceCount ? province : 0;
}

}  // namespace

PlayResult GamePlay::Checked(PlayResult result) const {
    return result;
}

PlayResult GamePlay::PhaseOwed(std::string_view mode, int owed, const char* nothingOwed) const {
    return m_view.m_mode == mode && owed > 0 ? PlayResult::Accept()
                                             : PlayResult::Unavailable(nothingOwed);
}

PlayResult GamePlay::EnterOrder(const Order& order, EarlierOrder earlier) {
    Order entered = order;
    entered.province = ProvinceOrNone(order.province);
    auto result = m_view.TakeOrder(entered, FormatOrderLine(entered, m_view), earlier);
    if (result.Accepted()) {
        m_view.KeepEnteredOrders();
    }
    return Checked(std::move(result));
}

PlayResult GamePlay::DeleteOrder(int unitProvince) {
    const int province = ProvinceOrNone(unitProvince);
    if (m_view.OrderNumberOf(province) == 0) {
        return PlayResult::Unavailable("The unit has no order to delete.");
    }
    m_view.DeleteOrderOf(province);
    return Checked(PlayResult::Accept());
}

PlayResult GamePlay::Adjudicate() {
    if (!m_view.MovesCommandsEnabled()) {
        return PlayResult::Unavailable("A position is being built.");
    }
    if (m_view.IsBetweenPhases()) {
        return PlayResult::Unavailable(kNotInMovement);
    }
    m_view.AdjudicateSeason();
    return Checked(PlayResult::Accept());
}

PlayResult GamePlay::Retreat(int province, Coast coast) {
    if (auto owed = PhaseOwed(EntryMode::kGetRetreat, m_view.m_retreatCount, "No retreat is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked(m_view.TakeRetreat(ProvinceOrNone(province), coast));
}

PlayResult GamePlay::DisbandRetreatingUnit() {
    if (auto owed = PhaseOwed(EntryMode::kGetRetreat, m_view.m_retreatCount, "No retreat is owed.");
        !owed.Accepted()) {
        return owed;
    }
    m_view.DisbandRetreatingUnit();
    return Checked(PlayResult::Accept());
}

PlayResult GamePlay::Build(int province, int unitType, Coast coast) {
    if (auto owed = PhaseOwed(EntryMode::kGetBuild, m_view.m_buildCount, "No build is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked(m_view.TakeBuild(ProvinceOrNone(province), unitType, coast));
}

PlayResult GamePlay::Waive() {
    if (auto owed = PhaseOwed(EntryMode::kGetBuild, m_view.m_buildCount, "No build is owed.");
        !owed.Accepted()) {
        return owed;
    }
    m_view.WaiveBuild();
    return Checked(PlayResult::Accept());
}

PlayResult GamePlay::Disband(int province) {
    if (auto owed = PhaseOwed(EntryMode::kGetDisband, m_view.m_disbandCount, "No disband is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked(m_view.TakeDisband(ProvinceOrNone(province)));
}

PlayResult GamePlay::Back(EnteredOrders entered) {
    return GoTo(m_view.Document().History().Cursor() - 1, entered);
}

PlayResult GamePlay::Forward(EnteredOrders entered) {
    return GoTo(m_view.Document().History().Cursor() + 1, entered);
}

PlayResult GamePlay::GoTo(int position, EnteredOrders entered) {
    return Checked(m_view.MoveInHistory(position, entered));
}

PlayResult GamePlay::Save(const std::filesystem::path& path, std::optional<FileStamp> expected) {
    const auto saved = m_view.Document().OnSaveDocument(path, expected);
    if (saved.status == WriteStatus::TargetChanged) {
        return PlayResult::Question(kChangedOnDisk);
    }
    if (!saved) {
        return PlayResult::Refuse(FileMessage(kFailedToSave, path, saved.error));
    }
    return PlayResult::Accept();
}

}  // namespace envoy
