#pragma once
// Play below the window: the operations of a game as values in and values out. The window's
// clicks and commands end here, and so does the batch tool, which has no window at all. An
// operation that is refused says why in the program's own words and leaves the game as it was;
// showing those words (or asking them, when they are a question) is the caller's business.
// Every operation passes through one place, which checks in debug and sanitizer builds that it
// left the game in one piece (play/play_check.h).

#include <filesystem>
#include <optional>
#include <string>

#include "game/file_io.h"
#include "game/fleet_coasts.h"
#include "game/order_line.h"
#include "game/types.h"

namespace envoy {

class CEnvoyView;

struct PlayResult {
    enum class Kind {
        kAccepted,
        kRefused,     // `message` is what the program tells
        kQuestion,    // refused; `message` is the program's question, whose Yes is another
                      // operation (disband the retreating unit, waive the build, discard the
                      // orders, save over the file)
        kCoastAsked,  // a fleet's coast is needed: the same operation again with one
        kUnavailable  // not now (the window's command is disabled); `message` says why
    };
    Kind kind = Kind::kAccepted;
    std::string message;
    int coastQuestion = 0;  // kCoastAsked: the kind of question the window asks (Platform)

    bool Accepted() const { return kind == Kind::kAccepted; }
    bool operator==(const PlayResult&) const = default;

    static PlayResult Accept() { return {}; }
    static PlayResult Refuse(std::string text) { return {Kind::kRefused, std::move(text), 0}; }
    static PlayResult Question(std::string text) { return {Kind::kQuestion, std::move(text), 0}; }
    static PlayResult AskCoast(int question) { return {Kind::kCoastAsked, {}, question}; }
    static PlayResult Unavailable(std::string why) {
        return {Kind::kUnavailable, std::move(why), 0};
    }
};

// The question asked before the orders entered and not adjudicated are thrown away.
inline constexpr const char* kDiscardEnteredOrders =
    "The orders entered this season have not been adjudicated.\r\n"
    "Do you want to discard them?";
// Why a game between its phases takes no orders.
inline constexpr const char* kNotInMovement =
    "The game is not in its movement phase: a retreat, build or disband is still to be entered.";

// What an order for a unit that already has one does: it is refused, or it takes the old one's
// place (Enter on the map).
enum class EarlierOrder { kRefuse, kReplace };
// The answer to the question whether the orders entered and not adjudicated may go.
enum class EnteredOrders { kKeep, kDiscard };

// The operations on the view's game. Holds nothing but the view: make one wherever needed.
class GamePlay {
public:
    explicit GamePlay(CEnvoyView& view) : m_view(view) {}

    // --- A movement season ---
    PlayResult EnterOrder(const Order& order, EarlierOrder earlier = EarlierOrder::kRefuse);
    PlayResult DeleteOrder(int unitProvince);
    PlayResult Adjudicate();

    // --- The answers owed after it ---
    // `coast` for a fleet that goes to a province with two; kNone asks for it when needed.
    PlayResult Retreat(int province, Coast coast = Coast::kNone);
    PlayResult DisbandRetreatingUnit();
    // `unitType` kNoUnit builds the unit the prompt offers; Army or Fleet is chosen as the
    // builder's Build Bar button chooses it, and stays chosen for that power's next build.
    PlayResult Build(int province, int unitType = kNoUnit, Coast coast = Coast::kNone);
    PlayResult Waive();
    PlayResult Disband(int province);

    // --- The game's history and its file ---
    PlayResult Back(EnteredOrders entered = EnteredOrders::kKeep);
    PlayResult Forward(EnteredOrders entered = EnteredOrders::kKeep);
    // Position 0 (the start) to the history's step count.
    PlayResult GoTo(int position, EnteredOrders entered = EnteredOrders::kKeep);
    // Saved to the path, replacing it only while it is still what `expected` describes (no
    // file: while there is none) when that is given.
    PlayResult Save(const std::filesystem::path& path,
                    std::optional<FileStamp> expected = std::nullopt);

private:
    // The one place every operation passes: `take` runs it, named for what the check tells.
    template <class Operation>
    PlayResult Checked(const char* name, Operation take);
    PlayResult PhaseOwed(std::string_view mode, int owed, const char* nothingOwed) const;

    CEnvoyView& m_view;
};

}  // namespace envoy
