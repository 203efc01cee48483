#include "game/position.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "game/archive.h"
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

// The few values wider than a byte are little-endian, as in a game file: the history keeps its
// positions in the file as they are written here.
void ToFileOrder(Counts& counts) {
    for (int32* value : {&counts.season, &counts.year, &counts.retreatCount, &counts.buildCount,
                         &counts.disbandCount, &counts.orderLineCount}) {
        *value = static_cast<int32>(LittleEndian(static_cast<std::uint32_t>(*value)));
    }
}

// Every other value a game file holds is a small number, a count or a province: one byte each
// (a value that did not fit would be one no game file can hold either). The history keeps
// hundreds of positions, each a fraction of its game file.
using Byte = std::uint8_t;
constexpr Byte kClashedBit = 0x80;  // above every province number

// A province's stored fields, its neighbour list left out: only the lists of the provinces with
// two coasts are kept, because play rewrites no other. The rest stay as the map has them, like
// the names, and are taken from the game a position is read over. The six fields take two
// bytes: the unit's owner (3 bits), its type (2), the standoff and the terrain (1 each), then the
// centre's owner (3) and the centre (4); the top bit of each is clear.
struct ProvinceImage {
    std::array<Byte, 2> values;
};
constexpr int kUnitTypeShift = 3;
constexpr int kStandoffShift = 5;
constexpr int kTerrainShift = 6;
constexpr int kCentreShift = 3;
constexpr int kOwnerMask = 7;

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
static_assert(sizeof(ProvinceImage) == 2);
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

// The entries in use; those past the count stay as the game had them, as in a game file read.
template <std::size_t N>
void Unpack(const std::array<Byte, N>& from, int count, std::array<int32, N>& to) {
    std::copy_n(from.begin(), count, to.begin());
}

void Apply(const ProvinceImage& image, ProvinceRecord& p) {
    const int unit = image.values[0];
    p.unitOwner = unit & kOwnerMask;
    p.unitType = (unit >> kUnitTypeShift) & 3;
    p.standoff = (unit >> kStandoffShift) & 1;
    p.terrain = unit >> kTerrainShift;
    p.scOwner = image.values[1] & kOwnerMask;
    p.scInfo = image.values[1] >> kCentreShift;
}

void Apply(const NeighbourImage& image, ProvinceRecord& p) {
    p.adjCount = image.count;
    Unpack(image.adj, image.count, p.adj);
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
    Unpack(image.options, r.optionCount, r.options);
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
            at[0] = static_cast<Byte>(r.unitOwner | r.unitType << kUnitTypeShift |
                                      r.standoff << kStandoffShift | r.terrain << kTerrainShift);
            at[1] = static_cast<Byte>(r.scOwner | r.scInfo << kCentreShift);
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

// The checks keep every value within what a game file may hold, so that a position read from a
// file is a game the program can play, and the entries past a list's count zero, so that the
// position is the one WritePosition writes for that game.
bool InRange(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool Fits(const Counts& c) {
    return InRange(c.season, kSpring, kFall) && InRange(c.year, kEarliestYear, kLatestYear) &&
           InRange(c.retreatCount, 0, kMaxRetreats) && InRange(c.buildCount, 0, kMaxBuildEntries) &&
           InRange(c.disbandCount, 0, kMaxDisbandEntries) &&
           InRange(c.orderLineCount, 0, kMaxOrderLines);
}

bool Fits(const ProvinceImage& image) {
    const auto& v = image.values;
    return v[0] >> kTerrainShift <= kLand && ((v[0] >> kUnitTypeShift) & 3) <= kFleet &&
           IsCentreInfo(v[1] >> kCentreShift);
}

template <std::size_t N>
bool FitsList(const std::array<Byte, N>& list, int count) {
    if (!InRange(count, 0, static_cast<int>(N))) {
        return false;
    }
    const auto used = list.begin() + count;
    return std::all_of(list.begin(), used, [](Byte p) { return InRange(p, 1, kProvinceCount); }) &&
           std::all_of(used, list.end(), [](Byte p) { return p == 0; });
}

bool Fits(const NeighbourImage& image) {
    return FitsList(image.adj, image.count);
}

bool Fits(const PowerImage& image) {
    return image.scCount <= kSupplyCentreCount && image.unitCount <= kMaxUnits;
}

bool Fits(const RetreatImage& image) {
    const auto& v = image.values;  // owner, unit type, province, attacker's province, options
    return InRange(v[0], 1, kPowerCount) && InRange(v[1], kArmy, kFleet) &&
           InRange(v[2], 1, kProvinceCount) && v[3] <= kProvinceCount &&
           FitsList(image.options, v[4]);
}

// An image of each of `count` records, checked, then applied to the record `at` gives.
template <class Image, class At>
bool ReadImages(Reader& in, std::size_t count, At at) {
    for (std::size_t i = 0; i < count; ++i) {
        Image image{};
        if (!in.Value(image) || !Fits(image)) {
            return false;
        }
        at(i, image);
    }
    return true;
}

bool ReadBoard(Reader& in, const Counts& counts, GameState& state) {
    return ReadImages<ProvinceImage>(in, kProvinceCount,
                                     [&state](std::size_t i, const ProvinceImage& image) {
                                         Apply(image, state.m_provinces[i + 1]);
                                     }) &&
           ReadImages<NeighbourImage>(in, kTwoCoastProvinces.size(),
                                      [&state](std::size_t i, const NeighbourImage& image) {
                                          Apply(image, state.m_provinces[kTwoCoastProvinces[i]]);
                                      }) &&
           ReadImages<PowerImage>(in, kPowerCount,
                                  [&state](std::size_t i, const PowerImage& image) {
                                      state.m_powers[i + 1].scCount = image.scCount;
                                      state.m_powers[i + 1].unitCount = image.unitCount;
                                  }) &&
           ReadImages<RetreatImage>(in, Count(counts.retreatCount),
                                    [&state](std::size_t i, const RetreatImage& image) {
                                        Apply(image, state.m_retreats[i + 1]);
                                    });
}

// A list of bytes from 1, each within the range.
template <std::size_t N>
bool ReadByteList(Reader& in, std::size_t count, int lowest, int highest,
                  std::array<int32, N>& list) {
    for (std::size_t i = 1; i <= count; ++i) {
        Byte value = 0;
        if (!in.Value(value) || !InRange(value, lowest, highest)) {
            return false;
        }
        list[i] = value;
    }
    return true;
}

bool ReadLists(Reader& in, const Counts& counts, GameState& state) {
    const std::size_t lineCount = KeepsOrderLines(counts) ? Count(counts.orderLineCount) : 0;
    if (!ReadByteList(in, Count(counts.buildCount), 1, kPowerCount, state.m_buildList) ||
        !ReadByteList(in, Count(counts.disbandCount), 1, kPowerCount, state.m_disbandList) ||
        !ReadByteList(in, lineCount, 0, 1, state.m_orderResults)) {
        return false;
    }
    for (std::size_t k = 1; k <= lineCount; ++k) {
        std::uint32_t stored = 0;
        if (!in.Value(stored) || LittleEndian(stored) > OrderLineText::kCapacity) {
            return false;
        }
        std::array<char, OrderLineText::kCapacity> text{};
        const std::string_view line(text.data(), LittleEndian(stored));
        // A NUL would end the line in a game file.
        if (!in.Values(text.data(), line.size()) || line.find('\0') != std::string_view::npos) {
            return false;
        }
        state.m_orderLines[k] = line;
    }
    return true;
}

// A count, then as many entries in the order WritePosition writes them: their provinces
// ascending, no two alike. `provinceOf` gives an entry's province, 0 when the entry is none;
// `take` keeps an entry found sound.
template <class Entry, class ProvinceOf, class Take>
bool ReadByProvince(Reader& in, ProvinceOf provinceOf, Take take) {
    Byte count = 0;
    if (!in.Value(count)) {
        return false;
    }
    int last = 0;
    for (int i = 0; i < count; ++i) {
        Entry entry{};
        const int p = in.Value(entry) ? provinceOf(entry) : 0;
        if (p <= last || p > kProvinceCount) {
            return false;
        }
        take(entry);
        last = p;
    }
    return true;
}

bool ReadArrivals(Reader& in, RetreatArrivals& arrivals) {
    const auto provinceOf = [](Byte value) { return value & ~kClashedBit; };
    return ReadByProvince<Byte>(in, provinceOf, [&](Byte value) {
        ((value & kClashedBit) != 0 ? arrivals.clashed : arrivals.arrived).set(provinceOf(value));
    });
}

using Holding = std::array<Byte, 2>;  // the province, its holder

bool ReadHolders(Reader& in, LandHolders& holders) {
    return ReadByProvince<Holding>(
        in, [](const Holding& held) { return InRange(held[1], 1, kPowerCount) ? held[0] : 0; },
        [&holders](const Holding& held) { holders.power[held[0]] = held[1]; });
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
    Counts stored = counts;
    ToFileOrder(stored);
    out.Value(stored);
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
        out.Value(LittleEndian(static_cast<std::uint32_t>(line.size())));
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

bool ReadPositionInto(std::span<const std::uint8_t> bytes, GameState& state) {
    Reader in(bytes);
    Counts counts;
    if (!in.Value(counts)) {
        return false;
    }
    ToFileOrder(counts);
    if (!Fits(counts)) {
        return false;
    }
    state.m_season = counts.season;
    state.m_year = counts.year;
    state.m_retreatCount = counts.retreatCount;
    state.m_buildCount = counts.buildCount;
    state.m_disbandCount = counts.disbandCount;
    state.m_orderLineCount = counts.orderLineCount;
    RetreatArrivals arrivals;
    LandHolders holders;
    if (!ReadBoard(in, counts, state) || !ReadLists(in, counts, state) ||
        !ReadArrivals(in, arrivals) || !ReadHolders(in, holders) || !in.AtEnd() ||
        !FitsGame(arrivals, state) || !FitsGame(holders, state)) {
        return false;
    }
    state.m_retreatArrivals = arrivals;
    state.m_landHolders = holders;
    return true;
}

std::optional<GameState> ReadPosition(std::span<const std::uint8_t> bytes, const GameState& game) {
    auto state = game;
    if (!ReadPositionInto(bytes, state)) {
        return std::nullopt;
    }
    return state;
}

}  // namespace envoy
