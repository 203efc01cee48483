#include "game/game_file.h"

#include <string>

#include "game/archive.h"

namespace envoy {
namespace {

// Reading checks each value as it arrives; writing writes it. Each check names what the rest
// of the program relies on: a value outside it would index outside an array later.
template <class Archive>
struct Walker {
    Archive& ar;

    void Int(int32& value, int lowest, int highest) {
        if constexpr (Archive::kIsLoading) {
            value = ar.Int();
            if (value < lowest || value > highest) {
                ar.Fail();
            }
        } else {
            ar.Int(value);
        }
    }
    void Int(int32& value) {
        if constexpr (Archive::kIsLoading) {
            value = ar.Int();
        } else {
            ar.Int(value);
        }
    }
    void String(std::string& text, std::size_t longest) {
        if constexpr (Archive::kIsLoading) {
            text = ar.String();
            if (text.size() > longest) {
                ar.Fail();
            }
            // A NUL ends the stored text, as it would in a character array.
            if (const auto nul = text.find('\0'); nul != std::string::npos) {
                text.resize(nul);
            }
        } else {
            ar.String(text);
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

template <class Archive>
bool Serialize(Archive& archive, GameState& g) {
    Walker<Archive> w{archive};
    constexpr auto kAnyLength = static_cast<std::size_t>(-1);
    for (int p = 1; p <= kProvinceCount && w.Ok(); ++p) {
        auto& pr = g.m_provinces[p];
        w.String(pr.abbrev, kMaxAbbrevLength);
        w.Int(pr.standoff);
        w.Int(pr.terrain);
        w.Int(pr.unitOwner, 0, kPowerCount);
        w.Int(pr.scOwner, 0, kPowerCount);
        w.Int(pr.adjCount, 0, kMaxNeighbours);
        w.Int(pr.scInfo);
        w.Int(pr.unitType, kNoUnit, kFleet);
        for (int i = 0; i < pr.adjCount && w.Ok(); ++i) {
            w.Int(pr.adj[i], 1, kProvinceCount);
        }
    }
    for (int p = 1; p <= kPowerCount && w.Ok(); ++p) {
        auto& power = g.m_powers[p];
        w.String(power.name, kMaxPowerNameLength);
        w.Int(power.scCount);
        w.Int(power.unitCount);
    }
    w.Int(g.m_season, kSpring, kFall);
    w.Int(g.m_year);
    w.Int(g.m_retreatCount, 0, kMaxRetreats);
    w.Int(g.m_buildCount, 0, kMaxBuildEntries);
    w.Int(g.m_disbandCount, 0, kMaxDisbandEntries);
    w.Int(g.m_orderLineCount, 0, kMaxOrderLines);
    for (int r = 1; r <= g.m_retreatCount && w.Ok(); ++r) {
        auto& retreat = g.m_retreats[r];
        w.Int(retreat.owner, 1, kPowerCount);
        w.Int(retreat.unitType, kArmy, kFleet);
        w.Int(retreat.province, 1, kProvinceCount);
        w.Int(retreat.attackerFrom);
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
            w.String(g.m_orderLines[k], kAnyLength);
            w.Int(g.m_orderResults[k]);
        }
    }
    return w.Ok();
}

}  // namespace

std::vector<std::uint8_t> WriteGameFile(const GameState& state) {
    ArchiveWriter writer;
    auto copy = state;
    Serialize(writer, copy);
    return writer.Bytes();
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
