#include "game/game_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

// Reading checks each value as it arrives; writing writes it. Each check names what the rest
// of the program relies on: a value outside it would index outside an array later.
template <class Archive>
struct Walker {
    Archive& ar;

    // Value is int32 when loading and const int32 when saving: writing reads the state as it is.
    template <class Value>
    void Int(Value& value, int lowest, int highest) {
        if constexpr (Archive::kIsLoading) {
            value = ar.Int();
            if (value < lowest || value > highest) {
                ar.Fail();
            }
        } else {
            ar.Int(value);
        }
    }
    // A rule between values already read; writing trusts the program's own state.
    void Require(bool holds) {
        if constexpr (Archive::kIsLoading) {
            if (!holds) {
                ar.Fail();
            }
        }
    }
    // Text is a FixedText when loading and a const one when saving.
    template <class Text>
    void String(Text& text, std::size_t longest) {
        if constexpr (Archive::kIsLoading) {
            std::string read = ar.String();
            if (read.size() > longest) {
                ar.Fail();
            }
            // A NUL ends the stored text, as it would in a character array.
            if (const auto nul = read.find('\0'); nul != std::string::npos) {
                read.resize(nul);
            }
            text = read;
        } else {
            ar.String(text.view());
        }
    }
    bool Ok() const {
        if constexpr (Archive::kIsLoading) {
            return ar.Ok();
        } else {
            return true;
        }
    }
};

// The fields of a province in the order Serialize reads them, written in two pieces instead
// of value by value: the provinces are most of a game file, and every store point of play
// writes one.
void WriteProvince(ArchiveWriter& out, const ProvinceRecord& pr) {
    out.String(pr.abbrev.view());
    const std::array<int32, 7> values = {pr.standoff, pr.terrain, pr.unitOwner, pr.scOwner,
                                         pr.adjCount, pr.scInfo,  pr.unitType};
    out.Ints(values);
    const auto adjCount = static_cast<std::size_t>(std::clamp(pr.adjCount, 0, kMaxNeighbours));
    out.Ints(std::span(pr.adj).first(adjCount));
}

// State is GameState when loading and const GameState when saving.
template <class Archive, class State>
bool Serialize(Archive& archive, State& g) {
    Walker<Archive> w{archive};
    for (int p = 1; p <= kProvinceCount && w.Ok(); ++p) {
        auto& pr = g.m_provinces[p];
        if constexpr (!Archive::kIsLoading) {
            WriteProvince(archive, pr);
        } else {
            w.String(pr.abbrev, kMaxAbbrevLength);
            w.Int(pr.standoff, 0, 1);
            w.Int(pr.terrain, kWater, kLand);
            w.Int(pr.unitOwner, 0, kPowerCount);
            w.Int(pr.scOwner, 0, kPowerCount);
            w.Int(pr.adjCount, 0, kMaxNeighbours);
            w.Int(pr.scInfo, 0, kHighestCentreInfo);
            w.Require(IsCentreInfo(pr.scInfo));
            w.Int(pr.unitType, kNoUnit, kFleet);
            for (int i = 0; i < pr.adjCount && w.Ok(); ++i) {
                w.Int(pr.adj[i], 1, kProvinceCount);
            }
        }
    }
    for (int p = 1; p <= kPowerCount && w.Ok(); ++p) {
        auto& power = g.m_powers[p];
        w.String(power.name, kMaxPowerNameLength);
        w.Int(power.scCount, 0, kSupplyCentreCount);
        w.Int(power.unitCount, 0, kMaxUnits);
    }
    w.Int(g.m_season, kSpring, kFall);
    w.Int(g.m_year, kEarliestYear, kLatestYear);
    w.Int(g.m_retreatCount, 0, kMaxRetreats);
    w.Int(g.m_buildCount, 0, kMaxBuildEntries);
    w.Int(g.m_disbandCount, 0, kMaxDisbandEntries);
    w.Int(g.m_orderLineCount, 0, kMaxOrderLines);
    for (int r = 1; r <= g.m_retreatCount && w.Ok(); ++r) {
        auto& retreat = g.m_retreats[r];
        w.Int(retreat.owner, 1, kPowerCount);
        w.Int(retreat.unitType, kArmy, kFleet);
        w.Int(retreat.province, 1, kProvinceCount);
        w.Int(retreat.attackerFrom, 0, kProvinceCount);
        w.Int(retreat.optionCount, 0, kMaxRetreatOptions);
        for (int i = 0; i < retreat.optionCount && w.Ok(); ++i) {
            w.Int(retreat.options[i], 1, kProvinceCount);
        }
    }
    for (int i = 1; i <= g.m_buildCount && w.Ok(); ++i) {
        w.Int(g.m_buildList[i], 1, kPowerCount);
    }
    for (int i = 1; i <= g.m_disbandCount && w.Ok(); ++i) {
        w.Int(g.m_disbandList[i], 1, kPowerCount);
    }
    if (g.IsBetweenPhases()) {
        for (int k = 1; k <= g.m_orderLineCount && w.Ok(); ++k) {
            w.String(g.m_orderLines[k], kMaxOrderLineLength);
            w.Int(g.m_orderResults[k], 0, 1);
        }
    }
    return w.Ok();
}

}  // namespace

std::vector<std::uint8_t> WriteGameFile(const GameState& state) {
    // A game takes a little over 4 KiB: one allocation, and little unused room in the copies
    // the history keeps.
    ArchiveWriter writer(std::size_t{5} << 10);
    Serialize(writer, state);
    return std::move(writer).Bytes();
}

std::optional<GameState> ReadGameFile(std::span<const std::uint8_t> bytes, const GameState& base,
                                      std::size_t* consumed) {
    ArchiveReader reader(bytes);
    auto state = base;
    if (!Serialize(reader, state)) {
        return std::nullopt;
    }
    if (consumed) {
        *consumed = reader.Position();
    }
    return state;
}

}  // namespace envoy
