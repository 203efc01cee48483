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
    struct Entry {
        std::uint32_t key = 0;
        int province = 0;
    };
    // A name of one to three characters as one number; 0 for every other name.
    static std::uint32_t KeyOf(std::string_view name);

    std::array<Entry, kProvinceCount> m_entries{};  // sorted by key
    std::size_t m_count = 0;
};

}  // namespace envoy
