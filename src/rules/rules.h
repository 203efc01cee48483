#pragma once
// The rules a game is played by, as one object chosen for the game: it adjudicates a season and
// answers what the entry and the map's highlights ask of it (retreat options, build sites, how an
// order line is read), so that the window, the batch tool and the adjudication cannot disagree.

#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/order_table.h"
#include "game/province_index.h"
#include "game/rule_set.h"

namespace envoy {

// One movement season as the rules see it: the board, which the adjudication changes (units moved,
// order lines and results, dislodgements, standoffs), the order table it completes and decides,
// and the messages about orders the checks refused, in the order they were found.
struct MovementSeason {
    GameState& board;
    OrderTable& orders;
    // The board's names as they were when the game was taken over; supports are read back by name.
    const ProvinceIndex& names;
    std::vector<std::string> messages = {};

    int FindProvince(std::string_view name) const { return names.Find(board, name); }
};

class Rules {
public:
    virtual ~Rules() = default;

    virtual RuleSet Set() const = 0;
    virtual void Adjudicate(MovementSeason& season) const = 0;

    // A retreat to the province: one of the retreat's options, still open.
    virtual bool MayRetreatTo(const GameState& game, const RetreatRecord& retreat,
                              int province) const = 0;
    // The retreat's options MayRetreatTo accepts, in the order of the record.
    std::vector<int> RetreatOptions(const GameState& game, const RetreatRecord& retreat) const;
    // Retreats happen at once: answered one by one, they are decided when the last is in.
    virtual bool RetreatsAtOnce() const = 0;

    // A build of the power's unit in the province.
    virtual bool MayBuildIn(const GameState& game, int power, int unitType, int province) const = 0;
    // Every province MayBuildIn accepts, in province order.
    std::vector<int> BuildSites(const GameState& game, int power, int unitType) const;

    // An order line naming the unit's own province as its destination ("Yor - Yor") is the move
    // it says; otherwise it is read as the clicks it names (a hold).
    virtual bool TakesMoveInPlaceAsWritten() const = 0;

    // A fleet's move into a province of two coasts goes to the coast named with it (a click that
    // could mean either is asked when the move is entered); otherwise the fleet's coast is asked
    // after the season.
    virtual bool NamesCoastWithOrder() const = 0;
};

const Rules& RulesFor(RuleSet set);

}  // namespace envoy
