#pragma once
// Province numbers by name for a game whose names stay as they were when it was taken over:
// every order entered and every support read back looks a name up, and a search through 75
// names costs more than the rest of the season.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/game_state.h"

namespace envoy {

class ProvinceIndex {
public:
    // Indexes the names of the game's provinces; of equal names the first province's is kept.
    void Build(const GameState& game);
    // The answer of game.FindProvince(name). The province found is checked against the game's
    // names, and the game is searched whenever the index has no answer that fits.
    int Find(const GameState& game, std::string_view name) const;

private:
    // A name of one to three characters as one number, different for every such name; 0 for
    // every other name.
    static std::uint32_t KeyOf(std::string_view name) {
        if (name.empty() || name.size() > kMaxAbbrevLength) {
            return 0;
        }
        auto key = static_cast<std::uint32_t>(name.size());
        for (std::size_t i = 0; i < name.size(); ++i) {
            key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * (i + 1));
        }
        return key;
    }
    // Open addressing over a table a little more than three times the number of provinces, so
    // that a name is found at its first or second slot.
    static constexpr std::size_t kSlotCount = 256;
    static std::size_t SlotOf(std::uint32_t key) { return (key * 2654435761u) >> 24; }

    std::array<std::uint8_t, kSlotCount> m_slots{};  // a province, or 0 for a free slot
    std::array<std::uint32_t, kProvinceCount + 1> m_keys{};
};

}  // namespace envoy
