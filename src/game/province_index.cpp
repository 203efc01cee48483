#include "game/province_index.h"

#include <algorithm>

namespace envoy {

std::uint32_t ProvinceIndex::KeyOf(std::string_view name) {
    if (name.empty() || name.size() > kMaxAbbrevLength) {
        return 0;
    }
    std::uint32_t key = static_cast<std::uint32_t>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])) << (8 * (i + 1));
    }
    return key;
}

void ProvinceIndex::Build(const GameState& game) {
    m_count = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto key = KeyOf(game.m_provinces[p].abbrev);
        if (key != 0) {
            m_entries[m_count++] = {key, p};
        }
    }
    const auto end = m_entries.begin() + static_cast<std::ptrdiff_t>(m_count);
    // Stable, so that the first of equal names comes first and is the one found.
    std::stable_sort(m_entries.begin(), end,
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

int ProvinceIndex::Find(const GameState& game, std::string_view name) const {
    const auto key = KeyOf(name);
    const auto end = m_entries.begin() + static_cast<std::ptrdiff_t>(m_count);
    const auto found = std::lower_bound(m_entries.begin(), end, key,
                                        [](const Entry& e, std::uint32_t k) { return e.key < k; });
    if (key != 0 && found != end && found->key == key &&
        game.m_provinces[found->province].abbrev == name) {
        return found->province;
    }
    return game.FindProvince(name);
}

}  // namespace envoy
