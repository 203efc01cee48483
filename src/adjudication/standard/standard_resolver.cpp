/*
 * Decides every order of a movement season by the standard rules, answering each order's question
 * (does the move succeed, is the support given, is the convoy undisturbed) on demand and
 * recursively, with strengths that call back into those decisions. The constructor indexes orders
 * by province and links supports, convoys and head-to-head swaps to the orders they concern. Run
 * resolves each non-hold order, then derives moves, dislodgements, standoffs and reasons from the
 * settled results. A decision under evaluation answers with its current guess; a cycle whose two
 * guesses disagree is settled by the backup rule.
 */
#include "adjudication/standard/standard_resolver.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace envoy::standard {
namespace {

// A decision is unknown, provisionally answered by m_result while being worked out, or final.
enum class State { kUnresolved, kGuessing, kResolved };

bool IsMove(const StandardOrder& order) {
    return order.kind == OrderKind::kMove;
}

// A support matches only the order it names exactly, and a coast it names only a move to that
// coast; a support to hold matches any unit that does not move.
bool SupportMatches(const StandardOrder& support, const StandardOrder& supported) {
    // A support with the same subject and target backs only a unit that does not move; one naming
    // a destination backs only a move there.
    if (IsMove(supported)) {
        return support.target != support.subject && support.target == supported.target &&
               (support.targetCoast == Coast::kNone ||
                support.targetCoast == supported.targetCoast);
    }
    return support.target == support.subject;
}

// Decision vectors are indexed by order position; m_dependencies lists, in order, each read of a
// guessed decision since the outermost open guess.
class Resolver {
public:
    Resolver(const GameState& board, const std::vector<StandardOrder>& orders);
    StandardOutcome Run();

private:
    const StandardOrder& Order(int k) const { return m_orders[static_cast<std::size_t>(k)]; }
    int Count() const { return static_cast<int>(m_orders.size()); }
    // Province numbers outside 1..kProvinceCount have no unit (-1) and no moves into them.
    int UnitAt(int province) const {
        return province >= 1 && province <= kProvinceCount ? m_unitAt[province] : -1;
    }
    const std::vector<int>& MovesInto(int province) const {
        static const std::vector<int> kNone;
        return province >= 1 && province <= kProvinceCount ? m_movesInto[province] : kNone;
    }

    bool Resolve(int k);
    bool Adjudicate(int k);
    void ApplyBackupRule(std::size_t firstDependency);

    bool MoveSucceeds(int m);
    bool SupportGiven(int s);
    bool ConvoyUndisturbed(int c);
    bool HasPath(int m);

    int Supports(int k, int excludedOwner);
    int HoldStrength(int province);
    int AttackStrength(int m);
    int DefendStrength(int m) { return 1 + Supports(m, 0); }
    int PreventStrength(int m);

    // Why order k failed, asked once every decision is made.
    OrderReason ReasonFor(int k, const StandardOutcome& outcome);
    OrderReason MoveFailure(int m, const StandardOutcome& outcome);
    // A negative index names no unit.
    OrderReason Blame(FailReason why, int by = -1) const {
        return by < 0 ? OrderReason{why} : OrderReason{why, Order(by).province, Order(by).unitType};
    }

    const GameState& m_board;
    const std::vector<StandardOrder>& m_orders;
    // Order index of the unit in each province, -1 if none; a later order for the same province
    // overwrites an earlier one.
    std::array<int, kProvinceCount + 1> m_unitAt{};
    // Indices of the moves aimed at each province.
    std::array<std::vector<int>, kProvinceCount + 1> m_movesInto;
    std::vector<std::vector<int>> m_supportsOf;
    std::vector<std::vector<int>> m_convoysOf;     // a convoyed move's fleets
    std::vector<std::vector<int>> m_movesCarried;  // a fleet's convoyed moves
    // For a move not by convoy, the move coming the other way from its target, or -1.
    std::vector<int> m_headToHead;
    std::vector<State> m_state;
    std::vector<bool> m_result;
    // Convoyed moves the backup rule stopped; HasPath then reports no route for them.
    std::vector<bool> m_stoppedByParadox;
    std::vector<int> m_dependencies;
};

Resolver::Resolver(const GameState& board, const std::vector<StandardOrder>& orders)
    : m_board(board),
      m_orders(orders),
      m_supportsOf(orders.size()),
      m_convoysOf(orders.size()),
      m_movesCarried(orders.size()),
      m_headToHead(orders.size(), -1),
      m_state(orders.size(), State::kUnresolved),
      m_result(orders.size(), false),
      m_stoppedByParadox(orders.size(), false) {
    m_unitAt.fill(-1);
    for (int k = 0; k < Count(); ++k) {
        if (Order(k).province >= 1 && Order(k).province <= kProvinceCount) {
            m_unitAt[Order(k).province] = k;
        }
        if (IsMove(Order(k)) && Order(k).target >= 1 && Order(k).target <= kProvinceCount) {
            m_movesInto[Order(k).target].push_back(k);
        }
    }
    for (int k = 0; k < Count(); ++k) {
        const auto& order = Order(k);
        if (order.kind == OrderKind::kSupport) {
            const int supported = UnitAt(order.subject);
            // Only a support that matches the supported unit's actual order joins its list, so a
            // mismatched support adds strength to nothing.
            if (supported >= 0 && SupportMatches(order, Order(supported))) {
                m_supportsOf[supported].push_back(k);
            }
        }
        if (order.kind == OrderKind::kConvoy) {
            const int army = UnitAt(order.subject);
            // A convoy links only to an army that asked to go by convoy to the same destination.
            if (army >= 0 && IsMove(Order(army)) && Order(army).viaConvoy &&
                Order(army).target == order.target) {
                m_convoysOf[army].push_back(k);
                m_movesCarried[k].push_back(army);
            }
        }
        // A swap in which either unit goes by convoy is no head-to-head battle, so each move is
        // judged against the other's hold strength instead.
        if (IsMove(order) && !order.viaConvoy) {
            const int other = UnitAt(order.target);
            if (other >= 0 && IsMove(Order(other)) && !Order(other).viaConvoy &&
                Order(other).target == order.province) {
                m_headToHead[k] = other;
            }
        }
    }
}

// Worked ring A→B, B→C, C→A: resolving A guesses false; A asks B, B asks C, and C reads A's guess
// and fails, so C and B are pushed as resting on A and A fails. Guessing true, C, B and A all
// succeed. The answers differ, so the backup rule makes the ring succeed.
bool Resolver::Resolve(int k) {
    auto& state = m_state[k];
    if (state == State::kResolved) {
        return m_result[k];
    }
    if (state == State::kGuessing) {
        // Every read of a guess is recorded, even a repeated one, so that whoever reads it is
        // seen to depend on it.
        m_dependencies.push_back(k);
        return m_result[k];
    }
    // Dependencies added from here on arose while k was being decided.
    const std::size_t before = m_dependencies.size();
    // The first guess is failure.
    m_result[k] = false;
    state = State::kGuessing;
    const bool first = Adjudicate(k);
    if (m_dependencies.size() == before) {
        // A nested backup rule may already have settled k; its answer then stands.
        if (m_state[k] != State::kResolved) {
            m_result[k] = first;
            m_state[k] = State::kResolved;
        }
        return m_result[k];
    }
    if (m_dependencies[before] != k) {
        // Rests on another order's guess: that order settles both.
        m_dependencies.push_back(k);
        // k is left guessing and in the list, so when the order it rests on drops its guesses, k
        // is reset and decided again.
        m_result[k] = first;
        return first;
    }
    // The decision rests on itself: try the other answer.
    const auto forget = [this, before] {
        for (std::size_t i = before; i < m_dependencies.size(); ++i) {
            m_state[m_dependencies[i]] = State::kUnresolved;
        }
        m_dependencies.resize(before);
    };
    // Drop every guess taken under the failure guess before trying success.
    forget();
    m_result[k] = true;
    m_state[k] = State::kGuessing;
    const bool second = Adjudicate(k);
    if (first == second) {
        // Both guesses agree, so the answer does not depend on the guess and the readers'
        // provisional states are dropped.
        forget();
        m_result[k] = first;
        m_state[k] = State::kResolved;
        return first;
    }
    // The guesses disagree: settle the orders read since before by the backup rule.
    ApplyBackupRule(before);
    if (m_state[k] == State::kGuessing) {
        m_state[k] = State::kUnresolved;
    }
    // Decide k again with the settled orders fixed.
    return Resolve(k);
}

// If any order of the cycle is a convoy, the armies those convoys carry fail and are marked
// stopped; otherwise each move of the cycle succeeds. The cycle's other orders are then decided
// afresh.
void Resolver::ApplyBackupRule(std::size_t firstDependency) {
    const std::vector<int> cycle(
        m_dependencies.begin() + static_cast<std::ptrdiff_t>(firstDependency),
        m_dependencies.end());
    m_dependencies.resize(firstDependency);
    const bool convoyParadox = std::any_of(
        cycle.begin(), cycle.end(), [this](int k) { return Order(k).kind == OrderKind::kConvoy; });
    bool settled = false;
    for (const int k : cycle) {
        m_state[k] = State::kUnresolved;
    }
    for (const int k : cycle) {
        if (convoyParadox) {
            // The armies carried by the convoys of the paradox stay where they are.
            for (const int m : m_movesCarried[k]) {
                m_stoppedByParadox[m] = true;
                m_result[m] = false;
                m_state[m] = State::kResolved;
                settled = true;
            }
        } else if (IsMove(Order(k))) {
            // A ring of moves that can all succeed does.
            m_result[k] = true;
            m_state[k] = State::kResolved;
            settled = true;
        }
    }
    if (!settled) {
        // Cannot happen with the orders the rules allow; settle rather than loop.
        for (const int k : cycle) {
            m_result[k] = false;
            m_state[k] = State::kResolved;
        }
    }
}

// Run skips holds, and none of the strength calculations asks for a hold's decision.
bool Resolver::Adjudicate(int k) {
    switch (Order(k).kind) {
        case OrderKind::kMove:
            return MoveSucceeds(k);
        case OrderKind::kSupport:
            return SupportGiven(k);
        case OrderKind::kConvoy:
            return ConvoyUndisturbed(k);
        case OrderKind::kHold:
            break;
    }
    return true;
}

// A move succeeds only if its attack beats the opponent's defence in a head-to-head battle, or
// else the target's hold strength, and beats each rival's prevent strength. E.g. attack 2 into a
// lone holding unit (hold 1) succeeds unless a rival move there has prevent 2 or more.
bool Resolver::MoveSucceeds(int m) {
    if (!HasPath(m)) {
        return false;
    }
    const int attack = AttackStrength(m);
    const int opponent = m_headToHead[m];
    if (opponent >= 0 ? attack <= DefendStrength(opponent)
                      : attack <= HoldStrength(Order(m).target)) {
        return false;
    }
    const auto& rivals = MovesInto(Order(m).target);
    return std::none_of(rivals.begin(), rivals.end(),
                        [&](int other) { return other != m && attack <= PreventStrength(other); });
}

// A support is cut by a move of another power into the supporter's province: from the province the
// support is aimed at only by succeeding, by convoy only with a route, and otherwise outright.
bool Resolver::SupportGiven(int s) {
    const auto& support = Order(s);
    for (const int m : MovesInto(support.province)) {
        const auto& attack = Order(m);
        if (attack.owner == support.owner) {
            continue;
        }
        if (attack.province == support.target) {
            // An attack from where the support goes cuts it only by dislodging the supporter.
            if (Resolve(m)) {
                return false;
            }
            continue;
        }
        if (!attack.viaConvoy || HasPath(m)) {
            return false;
        }
    }
    return true;
}

// A convoy is disturbed only by a successful move into its fleet's province.
bool Resolver::ConvoyUndisturbed(int c) {
    const auto& moves = MovesInto(Order(c).province);
    return std::none_of(moves.begin(), moves.end(), [this](int m) { return Resolve(m); });
}

// Searches outward from the army through the fleets whose linked convoy orders are undisturbed;
// the route exists once a reached fleet borders the target.
bool Resolver::HasPath(int m) {
    const auto& move = Order(m);
    if (!move.viaConvoy) {
        return true;
    }
    if (m_stoppedByParadox[m]) {
        return false;
    }
    std::vector<int> fleets;
    for (const int c : m_convoysOf[m]) {
        if (Resolve(c)) {
            fleets.push_back(Order(c).province);
        }
    }
    std::vector<int> reached;
    std::vector<int> frontier{move.province};
    while (!frontier.empty()) {
        const int at = frontier.back();
        frontier.pop_back();
        for (const int fleet : fleets) {
            // Neighbours are asked of the sea, whose list names every coast.
            if (std::find(reached.begin(), reached.end(), fleet) != reached.end() ||
                !m_board.IsAdjacent(fleet, at)) {
                continue;
            }
            if (m_board.IsAdjacent(fleet, move.target)) {
                return true;
            }
            reached.push_back(fleet);
            frontier.push_back(fleet);
        }
    }
    return false;
}

// Counts the given supports of k, leaving out those whose owner is excludedOwner.
int Resolver::Supports(int k, int excludedOwner) {
    const auto& supports = m_supportsOf[k];
    return static_cast<int>(std::count_if(supports.begin(), supports.end(), [&](int s) {
        return Order(s).owner != excludedOwner && Resolve(s);
    }));
}

// An empty province resists with 0; a unit moving out resists with 0, or 1 if its move fails; any
// other unit with 1 plus its given supports.
int Resolver::HoldStrength(int province) {
    const int k = UnitAt(province);
    if (k < 0) {
        return 0;
    }
    if (IsMove(Order(k))) {
        return Resolve(k) ? 0 : 1;
    }
    return 1 + Supports(k, 0);
}

// Against an empty province or a unit that leaves (other than head to head) every support counts;
// a unit that stays cannot be attacked by its own power (0), and supports from the defender's
// power do not count, e.g. two supports, one of them the defender's: strength 2.
int Resolver::AttackStrength(int m) {
    if (!HasPath(m)) {
        return 0;
    }
    const int defender = UnitAt(Order(m).target);
    const bool movesAway = defender < 0 || (IsMove(Order(defender)) &&
                                            m_headToHead[m] != defender && Resolve(defender));
    if (movesAway) {
        return 1 + Supports(m, 0);
    }
    if (Order(defender).owner == Order(m).owner) {
        return 0;
    }
    return 1 + Supports(m, Order(defender).owner);
}

// How strongly a move keeps others out of its target: 0 without a route or after losing its
// head-to-head battle, else 1 plus its given supports.
int Resolver::PreventStrength(int m) {
    if (!HasPath(m)) {
        return 0;
    }
    const int opponent = m_headToHead[m];
    if (opponent >= 0 && Resolve(opponent)) {
        return 0;
    }
    return 1 + Supports(m, 0);
}

StandardOutcome Resolver::Run() {
    for (int k = 0; k < Count(); ++k) {
        if (Order(k).kind != OrderKind::kHold) {
            Resolve(k);
        }
    }
    StandardOutcome outcome;
    const auto n = m_orders.size();
    outcome.succeeded.assign(n, false);
    outcome.dislodgedBy.assign(n, -1);
    outcome.moved.assign(n, false);
    for (int k = 0; k < Count(); ++k) {
        // Every decision is final here, so m_result is the answer.
        outcome.moved[k] = IsMove(Order(k)) && m_result[k];
    }
    for (int k = 0; k < Count(); ++k) {
        if (outcome.moved[k]) {
            continue;
        }
        // A unit that stays is dislodged by a move into its province that succeeded.
        for (const int m : MovesInto(Order(k).province)) {
            if (outcome.moved[m]) {
                outcome.dislodgedBy[k] = m;
            }
        }
    }
    for (int k = 0; k < Count(); ++k) {
        const auto& order = Order(k);
        switch (order.kind) {
            case OrderKind::kMove:
                outcome.succeeded[k] = outcome.moved[k];
                break;
            case OrderKind::kHold:
                outcome.succeeded[k] = outcome.dislodgedBy[k] < 0;
                break;
            case OrderKind::kSupport: {
                const int supported = UnitAt(order.subject);
                // The match is checked again because a support that matches no order can still be
                // given, and then helps nothing.
                outcome.succeeded[k] =
                    m_result[k] && supported >= 0 && SupportMatches(order, Order(supported));
                break;
            }
            case OrderKind::kConvoy: {
                const auto& carried = m_movesCarried[k];
                outcome.succeeded[k] =
                    m_result[k] && std::any_of(carried.begin(), carried.end(),
                                               [this](int m) { return HasPath(m); });
                break;
            }
        }
    }
    outcome.reasons.resize(n);
    for (int k = 0; k < Count(); ++k) {
        if (!outcome.succeeded[k]) {
            outcome.reasons[k] = ReasonFor(k, outcome);
        }
    }
    // A standoff leaves a province empty although two or more moves with a route and no lost
    // head-to-head battle aimed at it, e.g. two unsupported moves into an empty province.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const int unit = m_unitAt[p];
        const auto& moves = m_movesInto[p];
        const bool emptyAfter =
            (unit < 0 || outcome.moved[unit]) &&
            std::none_of(moves.begin(), moves.end(), [&](int m) { return outcome.moved[m]; });
        // Moves that could have stopped another: a route, and no head-to-head battle lost.
        const auto contenders = std::count_if(moves.begin(), moves.end(), [&](int m) {
            const int opponent = m_headToHead[m];
            return HasPath(m) && !(opponent >= 0 && outcome.moved[opponent]);
        });
        if (emptyAfter && contenders >= 2) {
            outcome.standoffs.push_back(p);
        }
    }
    return outcome;
}

OrderReason Resolver::ReasonFor(int k, const StandardOutcome& outcome) {
    // Dislodgement is blamed before anything else.
    if (outcome.dislodgedBy[k] >= 0) {
        return Blame(FailReason::kDislodged, outcome.dislodgedBy[k]);
    }
    const auto& order = Order(k);
    switch (order.kind) {
        case OrderKind::kMove:
            return MoveFailure(k, outcome);
        case OrderKind::kSupport: {
            // The first move of another power, not from the support's target, with a route is
            // blamed for the cut; without one, a support given failed only for matching no order.
            for (const int m : MovesInto(order.province)) {
                if (Order(m).owner != order.owner && Order(m).province != order.target &&
                    HasPath(m)) {
                    return Blame(FailReason::kSupportCut, m);
                }
            }
            return Blame(m_result[k] ? FailReason::kNoMatchingOrder : FailReason::kSupportCut);
        }
        case OrderKind::kConvoy:
            return Blame(FailReason::kConvoyDisrupted);
        case OrderKind::kHold:
            break;
    }
    return {};
}

// Causes are tried in order: no route, a lost head-to-head battle, the defender's hold, then rival
// moves. E.g. attack 1 against a rival of prevent 1 is a standoff; against a rival of prevent 2
// that rival is blamed.
OrderReason Resolver::MoveFailure(int m, const StandardOutcome& outcome) {
    const auto& move = Order(m);
    if (!HasPath(m)) {
        // A route that a dislodged fleet broke was disrupted; one that never was, was none.
        for (const int c : m_convoysOf[m]) {
            if (outcome.dislodgedBy[c] >= 0) {
                return Blame(FailReason::kConvoyDisrupted, outcome.dislodgedBy[c]);
            }
        }
        return Blame(m_stoppedByParadox[m] ? FailReason::kConvoyDisrupted
                                           : FailReason::kNoConvoyRoute);
    }
    const int attack = AttackStrength(m);
    const int opponent = m_headToHead[m];
    if (opponent >= 0 && attack <= DefendStrength(opponent)) {
        return Blame(FailReason::kBounced, opponent);
    }
    const auto& rivals = MovesInto(move.target);
    const auto rival = std::find_if(rivals.begin(), rivals.end(), [&](int other) {
        return other != m && attack <= PreventStrength(other);
    });
    const int defender = UnitAt(move.target);
    // Hold strength is judged only without a head-to-head opponent, whose defence was judged
    // above.
    if (defender >= 0 && opponent < 0 && attack <= HoldStrength(move.target)) {
        return Blame(FailReason::kBounced, defender);
    }
    if (rival == rivals.end()) {
        // Blamed on the defender, naming no unit when the province is empty.
        return Blame(FailReason::kBounced, defender);
    }
    // Moves of equal strength stand each other off; a stronger one alone wins the province.
    return PreventStrength(*rival) == attack ? Blame(FailReason::kStandoff)
                                             : Blame(FailReason::kBounced, *rival);
}

}  // namespace

// Builds a resolver over the orders and runs it once.
StandardOutcome ResolveSeason(const GameState& board, const std::vector<StandardOrder>& orders) {
    return Resolver(board, orders).Run();
}

}  // namespace envoy::standard
