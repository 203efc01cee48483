/*
 * GamePlay turns each operation on the view's game into a PlayResult. A guard first answers
 * Unavailable when the view's mode or owed count rules the operation out. Otherwise the work runs
 * inside Checked, which takes a PlayCheck before the work and asks it afterwards. Province numbers
 * from callers are narrowed to 0 when out of range before they reach the view. History moves pass
 * through GoTo with AfterRestore instead of Checked. Save takes no check and maps the document's
 * write status to a question, a refusal or acceptance.
 */
#include "play/game_play.h"

#include "play/envoy_view.h"
#include "play/guarded_save.h"
#include "play/play_check.h"

namespace envoy {
namespace {

// A number that names no province stands for none, as a name of no province does.
int ProvinceOrNone(int province) {
    // Anything outside 1..kProvinceCount becomes 0, so -3 and kProvinceCount + 1 both reach the
    // view as 0.
    return province >= 1 && province <= kProvinceCount ? province : 0;
}

}  // namespace

template <class Operation>
PlayResult GamePlay::Checked(const char* name, Operation take) {
    // Constructed before take() runs, so it records whether the game held together beforehand;
    // only a game that did can make After stop the program.
    const PlayCheck check(m_view);
    auto result = take();
    check.After(m_view, name);
    return result;
}

PlayResult GamePlay::PhaseOwed(std::string_view mode, int owed, const char* nothingOwed) const {
    // Both must hold: in retreat mode with m_retreatCount 0, or in build mode with a retreat owed,
    // the answer is Unavailable with the given reason.
    return m_view.m_mode == mode && owed > 0 ? PlayResult::Accept()
                                             : PlayResult::Unavailable(nothingOwed);
}

PlayResult GamePlay::EnterOrder(const Order& order, EarlierOrder earlier) {
    // A copy, so the caller's order is left as passed; the narrowed province is used both for the
    // view and for the formatted line.
    Order entered = order;
    entered.province = ProvinceOrNone(order.province);
    return Checked("Entering an order", [&] {
        auto result = m_view.TakeOrder(entered, FormatOrderLine(entered, m_view), earlier);
        // Only an accepted order leads to KeepEnteredOrders; a refused one returns its result
        // untouched.
        if (result.Accepted()) {
            m_view.KeepEnteredOrders();
        }
        return result;
    });
}

PlayResult GamePlay::DeleteOrder(int unitProvince) {
    const int province = ProvinceOrNone(unitProvince);
    // A unit with no order is refused before any check is taken.
    if (m_view.OrderNumberOf(province) == 0) {
        return PlayResult::Unavailable("The unit has no order to delete.");
    }
    return Checked("Deleting an order", [&] {
        m_view.DeleteOrderOf(province);
        return PlayResult::Accept();
    });
}

PlayResult GamePlay::Adjudicate() {
    // Tested before the phase, so while a position is being built that reason wins over
    // kNotInMovement.
    if (!m_view.MovesCommandsEnabled()) {
        return PlayResult::Unavailable("A position is being built.");
    }
    if (m_view.IsBetweenPhases()) {
        return PlayResult::Unavailable(kNotInMovement);
    }
    return Checked("Adjudication", [&] {
        m_view.AdjudicateSeason();
        return PlayResult::Accept();
    });
}

PlayResult GamePlay::Retreat(int province, Coast coast) {
    if (auto owed = PhaseOwed(EntryMode::kGetRetreat, m_view.m_retreatCount, "No retreat is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked("A retreat",
                   [&] { return m_view.TakeRetreat(ProvinceOrNone(province), coast); });
}

PlayResult GamePlay::DisbandRetreatingUnit() {
    if (auto owed = PhaseOwed(EntryMode::kGetRetreat, m_view.m_retreatCount, "No retreat is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked("Disbanding a retreating unit", [&] {
        m_view.DisbandRetreatingUnit();
        return PlayResult::Accept();
    });
}

PlayResult GamePlay::Build(int province, int unitType, Coast coast) {
    if (auto owed = PhaseOwed(EntryMode::kGetBuild, m_view.m_buildCount, "No build is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked("A build",
                   [&] { return m_view.TakeBuild(ProvinceOrNone(province), unitType, coast); });
}

PlayResult GamePlay::Waive() {
    if (auto owed = PhaseOwed(EntryMode::kGetBuild, m_view.m_buildCount, "No build is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked("Waiving a build", [&] {
        m_view.WaiveBuild();
        return PlayResult::Accept();
    });
}

PlayResult GamePlay::Disband(int province) {
    if (auto owed = PhaseOwed(EntryMode::kGetDisband, m_view.m_disbandCount, "No disband is owed.");
        !owed.Accepted()) {
        return owed;
    }
    return Checked("A disband", [&] { return m_view.TakeDisband(ProvinceOrNone(province)); });
}

PlayResult GamePlay::Back(EnteredOrders entered) {
    // Cursor - 1 is passed unchecked, so from the start it asks for -1; the range is left to
    // MoveInHistory.
    return GoTo(m_view.Document().History().Cursor() - 1, entered);
}

PlayResult GamePlay::Forward(EnteredOrders entered) {
    return GoTo(m_view.Document().History().Cursor() + 1, entered);
}

PlayResult GamePlay::GoTo(int position, EnteredOrders entered) {
    const PlayCheck check(m_view);
    auto result = m_view.MoveInHistory(position, entered);
    // AfterRestore rather than After: a restored position whose document already fails the check
    // does not stop the program.
    check.AfterRestore(m_view, "Going to a step of the history");
    return result;
}

PlayResult GamePlay::Save(const std::filesystem::path& path, std::optional<FileStamp> expected) {
    const auto saved = m_view.Document().OnSaveDocument(path, expected);
    // Tested before the general failure, so a file changed on disk becomes the kChangedOnDisk
    // question instead of a refusal.
    if (saved.status == WriteStatus::TargetChanged) {
        return PlayResult::Question(kChangedOnDisk);
    }
    if (!saved) {
        return PlayResult::Refuse(FileMessage(kFailedToSave, path, saved.error));
    }
    return PlayResult::Accept();
}

}  // namespace envoy
