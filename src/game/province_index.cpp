#include "game/province_index.h"

namespace envoy {

void ProvinceIndex::Build(const GameState& game) {
    m_slots.fill(0);
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto key = KeyOf(game.m_provinces[p].abbrev);
        m_keys[p] = key;
        if (key == 0) {
            continue;
        }
        auto slot = SlotOf(key);
        while (m_slots[slot] != 0 && m_keys[m_slots[slot]] != key) {
            slot = (slot + 1) % kSlotCount;
        }
        if (m_slots[slot] == 0) {  // a name already taken keeps its first province
            m_slots[slot] = static_cast<std::uint8_t>(p);
        }
    }
}

int ProvinceIndex::Find(const GameState& game, std::string_view name) const {
    const auto key = KeyOf(name);
    if (key != 0) {
        for (auto slot = SlotOf(key); m_slots[slot] != 0; slot = (slot + 1) % kSlotCount) {
            const int p = m_slots[slot];
            if (m_keys[p] == key) {
                if (KeyOf(game.m_provinces[p].abbrev) == key) {
                    return p;
                }
                break;
            }
        }
    }
    return game.FindProvince(name);
}

}  // namespace envoy
