/*
 * Fills the table that Find probes with the provinces' three-letter names. Find checks each hit
 * against the game before it trusts it.
 */
#include "game/province_index.h"

namespace envoy {

void ProvinceIndex::Build(const GameState& game) {
    m_slots.fill({});
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& name = game.m_provinces[p].abbrev;
        // Names of another length are left out, so Find hands them to the game's own search.
        if (name.size() != kNameLength) {
            continue;
        }
        const auto key = KeyOf(name.data());
        auto slot = SlotOf(key);
        while (m_slots[slot].province != 0 && m_slots[slot].key != key) {
            slot = (slot + 1) % kSlotCount;
        }
        if (m_slots[slot].province == 0) {  // a name already taken keeps its first province
            m_slots[slot] = {key, static_cast<std::uint32_t>(p)};
        }
    }
}

}  // namespace envoy
