#pragma once
// Province numbers by name for a game whose names stay as they were when it was taken over:
// every order entered and every support read back looks a name up, and a search through 75
// names costs more than the rest of the season.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/game_state.h"

namespace envoy {

class ProvinceIndex {
public:
    // Indexes the three-letter names of the game's provinces; of equal names the first
    // province's is kept.
    void Build(const GameState& game);
    // The answer of game.FindProvince(name). The province found is checked against the game's
    // names, and the game is searched whenever the index has no answer that fits. Defined here:
    // an order entered asks two or three times, and the call cost as much as the look-up.
    int Find(const GameState& game, std::string_view name) const {
        if (name.size() == kNameLength) {
            const auto key = KeyOf(name.data());
            for (auto slot = SlotOf(key); m_slots[slot].province != 0;
                 slot = (slot + 1) % kSlotCount) {
                if (m_slots[slot].key == key) {
                    const int p = static_cast<int>(m_slots[slot].province);
                    const auto& abbrev = game.m_provinces[p].abbrev;
                    if (abbrev.size() == kNameLength &&
                        std::memcmp(abbrev.data(), name.data(), kNameLength) == 0) {
                        return p;
                    }
                    break;
                }
            }
        }
        return game.FindProvince(name);
    }

private:
    // Every name of the map has three letters; a game with others is searched through.
    static constexpr std::size_t kNameLength = 3;
    static std::uint32_t KeyOf(const char* name) {
        std::uint32_t key = 0;
        for (std::size_t i = 0; i < kNameLength; ++i) {
            key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * i);
        }
        return key;
    }
    // Open addressing over a table a little more than three times the number of provinces, so
    // that a name is found at its first or second slot. A slot holds the key beside its
    // province, so that one load tells whether the name is there.
    static constexpr std::size_t kSlotCount = 256;
    static std::size_t SlotOf(std::uint32_t key) { return (key * 2654435761u) >> 24; }
    struct Slot {
        std::uint32_t key = 0;
        std::uint32_t province = 0;  // 0 for a free slot
    };

    std::array<Slot, kSlotCount> m_slots{};
};

}  // namespace envoy
