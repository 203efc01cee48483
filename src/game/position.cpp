#include "game/position.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "game/game_file.h"

namespace envoy {
namespace {

struct Counts {
    int32 season = kSpring;
    int32 year = kFirstYear;
    int32 retreatCount = 0;
    int32 buildCount = 0;
    int32 disbandCount = 0;
    int32 orderLineCount = 0;
};

// Every other value a game file holds is a small number, a count or a province: one byte each
// (a value that did not fit would be one no game file can hold either). The history keeps
// hundreds of positions, each a fraction of its game file.
using Byte = std::uint8_t;
constexpr Byte kClashedBit = 0x80;  // above every province number

// A province's stored fields in the order of ProvinceRecord, its neighbour list left out: only
// the lists of the provinces with two coasts are kept, because play rewrites no other. The rest
// stay as the map has them, like the names, and are taken from the game a position is read over.
struct ProvinceImage {
    std::array<Byte, 6> values;
};

struct NeighbourImage {
    Byte count;
    std::array<Byte, kMaxNeighbours> adj;
};

struct PowerImage {
    Byte scCount;
    Byte unitCount;
};

struct RetreatImage {
    std::array<Byte, 5> values;
    std::array<Byte, kMaxRetreatOptions> options;
};

// Positions are compared byte for byte: no padding may carry bytes nobody wrote.
static_assert(sizeof(Counts) == 6 * sizeof(int32));
static_assert(sizeof(ProvinceImage) == 6);
static_assert(sizeof(NeighbourImage) == 1 + kMaxNeighbours);
static_assert(sizeof(PowerImage) == 2);
static_assert(sizeof(RetreatImage) == 5 + kMaxRetreatOptions);

// Entries past a list's count are left over from earlier lists. A game file leaves them out,
// and equal games must give equal positions, so they are written as zero. A select over the
// whole fixed-size list, where a copy of the part in use would be a call per list.
template <std::size_t N>
std::array<Byte, N> UsedPart(const std::array<int32, N>& list, int32 count) {
    std::array<Byte, N> used;
    for (std::size_t i = 0; i < N; ++i) {
        used[i] = static_cast<int>(i) < count ? static_cast<Byte>(list[i]) : Byte{0};
    }
    return used;
}

template <std::size_t N>
void Unpack(const std::array<Byte, N>& from, std::array<int32, N>& to) {
    std::copy(from.begin(), from.end(), to.begin());
}

void Apply(const ProvinceImage& image, ProvinceRecord& p) {
    p.standoff = image.values[0];
    p.terrain = image.values[1];
    p.unitOwner = image.values[2];
    p.scOwner = image.values[3];
    p.scInfo = image.values[4];
    p.unitType = image.values[5];
}

void Apply(const NeighbourImage& image, ProvinceRecord& p) {
    p.adjCount = image.count;
    Unpack(image.adj, p.adj);
}

RetreatImage ImageOf(const RetreatRecord& r) {
    return {
        {static_cast<Byte>(r.owner), static_cast<Byte>(r.unitType), static_cast<Byte>(r.province),
         static_cast<Byte>(r.attackerFrom), static_cast<Byte>(r.optionCount)},
        UsedPart(r.options, r.optionCount)};
}

void Apply(const RetreatImage& image, RetreatRecord& r) {
    r.owner = image.values[0];
    r.unitType = image.values[1];
    r.province = image.values[2];
    r.attackerFrom = image.values[3];
    r.optionCount = image.values[4];
    Unpack(image.options, r.options);
}

// Writes into bytes of the size the position was found to take.
class Writer {
public:
    explicit Writer(std::size_t size) : m_bytes(size) {}
    template <class T>
    void Values(const T* first, std::size_t count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t size = count * sizeof(T);
        std::memcpy(m_bytes.data() + m_pos, first, size);
        m_pos += size;
    }
    template <class T>
    void Value(const T& value) {
        Values(&value, 1);
    }
    // Byte by byte into the output: an image put together first costs a shift for every byte.
    void Provinces(const std::array<ProvinceRecord, kProvinceCount + 1>& provinces) {
        Byte* at = m_bytes.data() + m_pos;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = provinces[p];
            at[0] = static_cast<Byte>(r.standoff);
            at[1] = static_cast<Byte>(r.terrain);
            at[2] = static_cast<Byte>(r.unitOwner);
            at[3] = static_cast<Byte>(r.scOwner);
            at[4] = static_cast<Byte>(r.scInfo);
            at[5] = static_cast<Byte>(r.unitType);
            at += sizeof(ProvinceImage);
        }
        m_pos += kProvinceCount * sizeof(ProvinceImage);
        for (const int p : kTwoCoastProvinces) {
            const auto& r = provinces[p];
            Value(NeighbourImage{static_cast<Byte>(r.adjCount), UsedPart(r.adj, r.adjCount)});
        }
    }
    std::vector<std::uint8_t> Bytes() && { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    template <class T>
    bool Values(T* first, std::size_t count) {
        const std::size_t size = count * sizeof(T);
        if (!m_ok || size > m_bytes.size() - m_pos) {
            m_ok = false;
            return false;
        }
        std::memcpy(first, m_bytes.data() + m_pos, size);
        m_pos += size;
        return true;
    }
    template <class T>
    bool Value(T& value) {
        return Values(&value, 1);
    }
    bool AtEnd() const { return m_ok && m_pos == m_bytes.size(); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

std::size_t Count(int32 count) {
    return static_cast<std::size_t>(count);
}

// The order lines count only between phases, as in a game file.
bool KeepsOrderLines(const Counts& counts) {
    return counts.retreatCount != 0 || counts.buildCount != 0 || counts.disbandCount != 0;
}

}  // namespace

std::vector<std::uint8_t> WritePosition(const GameState& state) {
    const Counts counts{state.m_season,     state.m_year,         state.m_retreatCount,
                        state.m_buildCount, state.m_disbandCount, state.m_orderLineCount};
    const bool lines = KeepsOrderLines(counts);
    const std::size_t lineCount = lines ? Count(counts.orderLineCount) : 0;
    std::size_t size = sizeof(Counts) + kProvinceCount * sizeof(ProvinceImage) +
                       kTwoCoastProvinces.size() * sizeof(NeighbourImage) +
                       kPowerCount * sizeof(PowerImage) +
                       Count(counts.retreatCount) * sizeof(RetreatImage) +
                       Count(counts.buildCount + counts.disbandCount) + lineCount +
                       lineCount * sizeof(std::uint32_t);
    for (std::size_t k = 1; k <= lineCount; ++k) {
        size += state.m_orderLines[k].size();
    }
    const auto& arrivals = state.m_retreatArrivals;
    const std::size_t arrivalCount = arrivals.arrived.count() + arrivals.clashed.count();
    size += 1 + arrivalCount;
    const auto& holders = state.m_landHolders.power;
    const auto holderCount = static_cast<std::size_t>(
        std::count_if(holders.begin() + 1, holders.end(), [](Byte power) { return power != 0; }));
    size += 1 + 2 * holderCount;

    Writer out(size);
    out.Value(counts);
    out.Provinces(state.m_provinces);
    for (int p = 1; p <= kPowerCount; ++p) {
        out.Value(PowerImage{static_cast<Byte>(state.m_powers[p].scCount),
                             static_cast<Byte>(state.m_powers[p].unitCount)});
    }
    for (int r = 1; r <= counts.retreatCount; ++r) {
        out.Value(ImageOf(state.m_retreats[r]));
    }
    const auto bytesOf = [&out](const auto& list, std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i) {
            out.Value(static_cast<Byte>(list[i]));
        }
    };
    bytesOf(state.m_buildList, Count(counts.buildCount));
    bytesOf(state.m_disbandList, Count(counts.disbandCount));
    bytesOf(state.m_orderResults, lineCount);
    for (std::size_t k = 1; k <= lineCount; ++k) {
        const auto& line = state.m_orderLines[k];
        out.Value(static_cast<std::uint32_t>(line.size()));
        out.Values(line.data(), line.size());
    }
    // Each province a retreat went to, its number with the top bit set where retreats clashed.
    out.Value(static_cast<Byte>(arrivalCount));
    for (int p = 1; arrivalCount != 0 && p <= kProvinceCount; ++p) {
        if (arrivals.arrived[p] || arrivals.clashed[p]) {
            out.Value(static_cast<Byte>(p | (arrivals.clashed[p] ? kClashedBit : 0)));
        }
    }
    // Each province that someone holds, and its holder.
    out.Value(static_cast<Byte>(holderCount));
    for (int p = 1; holderCount != 0 && p <= kProvinceCount; ++p) {
        if (holders[p] != 0) {
            out.Value(static_cast<Byte>(p));
            out.Value(holders[p]);
        }
    }
    return std::move(out).Bytes();
}

std::optional<GameState> ReadPosition(std::span<const std::uint8_t> bytes, const GameState& game) {
    Reader in(bytes);
    Counts counts;
    // Counts beyond the tables would be read, and written below, outside them.
    if (!in.Value(counts) || counts.retreatCount < 0 || counts.retreatCount > kMaxRetreats ||
        counts.buildCount < 0 || counts.buildCount > kMaxBuildEntries || counts.disbandCount < 0 ||
        counts.disbandCount > kMaxDisbandEntries || counts.orderLineCount < 0 ||
        counts.orderLineCount > kMaxOrderLines) {
        return std::nullopt;
    }
    auto state = game;
    state.m_season = counts.season;
    state.m_year = counts.year;
    state.m_retreatCount = counts.retreatCount;
    state.m_buildCount = counts.buildCount;
    state.m_disbandCount = counts.disbandCount;
    state.m_orderLineCount = counts.orderLineCount;
    for (int p = 1; p <= kProvinceCount; ++p) {
        ProvinceImage image{};
        if (!in.Value(image)) {
            return std::nullopt;
        }
        Apply(image, state.m_provinces[p]);
    }
    for (const int p : kTwoCoastProvinces) {
        NeighbourImage image{};
        if (!in.Value(image)) {
            return std::nullopt;
        }
        Apply(image, state.m_provinces[p]);
    }
    for (int p = 1; p <= kPowerCount; ++p) {
        PowerImage image{};
        if (!in.Value(image)) {
            return std::nullopt;
        }
        state.m_powers[p].scCount = image.scCount;
        state.m_powers[p].unitCount = image.unitCount;
    }
    for (int r = 1; r <= counts.retreatCount; ++r) {
        RetreatImage image{};
        if (!in.Value(image)) {
            return std::nullopt;
        }
        // More options than the list holds would be written below from outside it.
        if (image.values[4] > kMaxRetreatOptions) {
            return std::nullopt;
        }
        Apply(image, state.m_retreats[r]);
    }
    const auto readBytes = [&in](auto& list, std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i) {
            Byte value = 0;
            if (!in.Value(value)) {
                return false;
            }
            list[i] = value;
        }
        return true;
    };
    const std::size_t lineCount = KeepsOrderLines(counts) ? Count(counts.orderLineCount) : 0;
    if (!readBytes(state.m_buildList, Count(counts.buildCount)) ||
        !readBytes(state.m_disbandList, Count(counts.disbandCount)) ||
        !readBytes(state.m_orderResults, lineCount)) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= lineCount; ++k) {
        std::uint32_t length = 0;
        if (!in.Value(length) || length > bytes.size()) {
            return std::nullopt;
        }
        auto& line = state.m_orderLines[k];
        line.resize(length);
        if (!in.Values(line.data(), line.size())) {
            return std::nullopt;
        }
    }
    Byte arrivalCount = 0;
    if (!in.Value(arrivalCount)) {
        return std::nullopt;
    }
    RetreatArrivals arrivals;
    for (int i = 0; i < arrivalCount; ++i) {
        Byte value = 0;
        if (!in.Value(value)) {
            return std::nullopt;
        }
        const int p = value & ~kClashedBit;
        if (p < 1 || p > kProvinceCount) {
            return std::nullopt;
        }
        ((value & kClashedBit) != 0 ? arrivals.clashed : arrivals.arrived).set(p);
    }
    Byte holderCount = 0;
    if (!in.Value(holderCount)) {
        return std::nullopt;
    }
    LandHolders holders;
    for (int i = 0; i < holderCount; ++i) {
        std::array<Byte, 2> held{};
        if (!in.Value(held) || held[0] < 1 || held[0] > kProvinceCount) {
            return std::nullopt;
        }
        holders.power[held[0]] = held[1];
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    // Every other rule on the values is the game file's: a position is a game that its reader
    // would take.
    auto read = ReadGameFile(WriteGameFile(state), game);
    if (!read || !FitsGame(arrivals, *read) || !FitsGame(holders, *read)) {
        return std::nullopt;
    }
    read->m_retreatArrivals = arrivals;
    read->m_landHolders = holders;
    return read;
}

bool SameMap(const GameState& a, const GameState& b) {
    const auto sameNeighbours = [](const ProvinceRecord& x, const ProvinceRecord& y) {
        const auto count = std::clamp(x.adjCount, 0, kMaxNeighbours);
        return x.adjCount == y.adjCount &&
               std::equal(x.adj.begin(), x.adj.begin() + count, y.adj.begin());
    };
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& x = a.m_provinces[p];
        const auto& y = b.m_provinces[p];
        if (x.abbrev != y.abbrev || (!IsTwoCoastProvince(p) && !sameNeighbours(x, y))) {
            return false;
        }
    }
    return std::equal(a.m_powers.begin() + 1, a.m_powers.end(), b.m_powers.begin() + 1,
                      [](const PowerRecord& x, const PowerRecord& y) { return x.name == y.name; });
}

}  // namespace envoy
