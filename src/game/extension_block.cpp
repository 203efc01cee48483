/*
 * Keeps the tagged sections written after a game, and turns them into bytes and back. Writing
 * takes the block's sections, replaced or added to by given ones, and builds a SUMS section when
 * there are two or more. It then streams the header, the payload and a checksum of the payload
 * into one buffer; pieces of 64 KiB or more are recorded to be inserted from where they lie.
 * Reading splits the payload into sections and keeps each one that the block checksum shows to be
 * sound, or failing that the SUMS section. What it cannot keep is reported by tag, or as unnamed
 * loss.
 */
#include "game/extension_block.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

constexpr std::string_view kMagic = "ENVX";
constexpr std::string_view kSumsTag = "SUMS";
constexpr std::size_t kTagLength = 4;
// Four magic bytes plus two int32 values make 12 bytes.
constexpr std::size_t kHeaderLength = kMagic.size() + 8;  // magic, version, payload length
constexpr std::size_t kChecksumLength = 4;

bool IsTag(std::string_view tag) {
    // A tag is four characters from '!' to '~': no space, no control character and nothing past
    // ASCII.
    return tag.size() == kTagLength &&
           std::ranges::all_of(tag, [](char c) { return c > ' ' && c < 127; });
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// One section as it lies in a payload: its bytes, or none when the payload ends inside them.
struct FramedSection {
    std::string tag;
    std::optional<std::span<const std::uint8_t>> bytes;
};

// The sections of a payload in the order they lie, up to the first whose tag and length cannot
// be read (`broken`): past it nothing can be told apart.
struct Framing {
    std::vector<FramedSection> sections;
    bool broken = false;
};

Framing FrameSections(std::span<const std::uint8_t> payload) {
    Framing framing;
    ArchiveReader in(payload);
    while (in.Position() < payload.size()) {
        const auto tag = in.Raw(kTagLength);
        const auto size = in.Int();
        // A tag or length that cannot be read leaves no way to find where the next section starts,
        // so framing stops there and `broken` is set.
        if (!tag || !in.Ok() || size < 0 || !IsTag(AsText(*tag))) {
            framing.broken = true;
            break;
        }
        // When the payload ends inside a section's bytes, the section is still kept with its tag
        // and no bytes, so it can be reported as lost by name; the loop then stops.
        framing.sections.push_back({AsText(*tag), in.Raw(static_cast<std::size_t>(size))});
        if (!in.Ok()) {
            break;
        }
    }
    return framing;
}

struct SectionSum {
    std::string tag;
    std::size_t length = 0;
    std::uint32_t sum = 0;
};

std::size_t SizeOf(const SectionPieces& section) {
    std::size_t size = 0;
    for (const auto piece : section.pieces) {
        size += piece.size();
    }
    return size;
}

std::uint32_t SumOf(const SectionPieces& section) {
    std::uint32_t hash = kFnv1aStart;
    for (const auto piece : section.pieces) {
        hash = Fnv1a(piece, hash);
    }
    return hash;
}

std::vector<std::uint8_t> EncodeSums(std::span<const SectionPieces> sections) {
    // The room is exact: a count, 12 bytes per entry (tag, length, sum) and the trailing checksum;
    // three sections give 4 + 36 + 4 = 44 bytes.
    ArchiveWriter out(4 + sections.size() * (kTagLength + 8) + kChecksumLength);
    out.Int(static_cast<int32>(sections.size()));
    for (const auto& section : sections) {
        out.Raw(AsBytes(section.tag));
        out.Int(static_cast<int32>(SizeOf(section)));
        out.Int(static_cast<int32>(SumOf(section)));
    }
    // The SUMS section's own checksum covers the count and every entry written before it.
    out.Int(static_cast<int32>(Fnv1a(out.View())));
    return std::move(out).Bytes();
}

// Little-endian, as the archive writes every integer.
void PutInt(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        // For example 0x01020304 goes out as 04 03 02 01.
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Writes a payload and sums it as it goes: pieces this large are inserted, not copied, since a
// copy costs more than a write of their own.
class PayloadWriter {
public:
    static constexpr std::size_t kInsertedPiece = std::size_t{64} << 10;
    explicit PayloadWriter(GatheredBytes& out) : m_out(out) {}
    // `mayInsert`: the bytes outlive the gathering.
    void Put(std::span<const std::uint8_t> bytes, bool mayInsert = true) {
        // Every byte is hashed in payload order, whether it is copied or inserted, so the sum
        // matches the payload as it lies on disk.
        m_sum = Fnv1a(bytes, m_sum);
        if (mayInsert && bytes.size() >= kInsertedPiece) {
            // The insert is recorded at the current end of `bytes`, which is where the piece
            // belongs; inserts therefore come in ascending offset order, as Pieces needs.
            m_out.inserts.emplace_back(m_out.bytes.size(), bytes);
        } else {
            m_out.bytes.insert(m_out.bytes.end(), bytes.begin(), bytes.end());
        }
    }
    void Section(const SectionPieces& section, bool mayInsert = true) {
        Put(AsBytes(section.tag));
        std::array<std::uint8_t, 4> length{};
        // The length is the total of all the section's pieces, written little-endian like every
        // other integer.
        const auto size = static_cast<std::uint32_t>(SizeOf(section));
        for (std::size_t i = 0; i < length.size(); ++i) {
            length[i] = static_cast<std::uint8_t>(size >> (8 * i));
        }
        Put(length);
        for (const auto piece : section.pieces) {
            Put(piece, mayInsert);
        }
    }
    std::uint32_t Sum() const { return m_sum; }

private:
    GatheredBytes& m_out;
    std::uint32_t m_sum = kFnv1aStart;
};

std::optional<std::vector<SectionSum>> DecodeSums(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kEntryLength = kTagLength + 8;
    ArchiveReader in(bytes);
    const int32 count = in.Int();
    // The count is checked against what the bytes could hold, 12 bytes per entry, before any entry
    // is read, so a damaged count cannot drive a long loop.
    if (!in.Ok() || count < 0 || static_cast<std::size_t>(count) > bytes.size() / kEntryLength) {
        return std::nullopt;
    }
    std::vector<SectionSum> sums;
    for (int32 i = 0; i < count && in.Ok(); ++i) {
        const auto tag = in.Raw(kTagLength);
        const int32 length = in.Int();
        const auto sum = static_cast<std::uint32_t>(in.Int());
        // An entry with a negative length is dropped; the size check below then rejects the whole
        // SUMS section.
        if (tag && length >= 0) {
            sums.push_back({AsText(*tag), static_cast<std::size_t>(length), sum});
        }
    }
    const std::size_t covered = in.Position();
    const auto own = static_cast<std::uint32_t>(in.Int());
    // The SUMS section is used only if its own checksum matches, no bytes follow it and every
    // entry was read.
    if (!in.Ok() || in.Position() != bytes.size() || own != Fnv1a(bytes.first(covered)) ||
        sums.size() != static_cast<std::size_t>(count)) {
        return std::nullopt;
    }
    return sums;
}

bool Vouches(const std::vector<SectionSum>& sums, const FramedSection& section) {
    return std::ranges::any_of(sums, [&](const SectionSum& s) {
        // A section is vouched for only when an entry matches its tag, its length and the FNV-1a
        // sum of its bytes; the caller checks that the bytes exist first.
        return s.tag == section.tag && s.length == section.bytes->size() &&
               s.sum == Fnv1a(*section.bytes);
    });
}

}  // namespace

const std::vector<std::uint8_t>* ExtensionBlock::Find(std::string_view tag) const {
    const auto it = std::ranges::find(m_sections, tag, &ExtensionSection::tag);
    return it == m_sections.end() ? nullptr : &it->bytes;
}

void ExtensionBlock::Set(std::string_view tag, std::vector<std::uint8_t> bytes) {
    const auto it = std::ranges::find(m_sections, tag, &ExtensionSection::tag);
    // Replacing in place keeps the section's position, so the order of sections on disk does not
    // change.
    if (it != m_sections.end()) {
        it->bytes = std::move(bytes);
    } else {
        m_sections.push_back({std::string(tag), std::move(bytes)});
    }
}

void ExtensionBlock::Remove(std::string_view tag) {
    std::erase_if(m_sections, [&](const ExtensionSection& s) { return s.tag == tag; });
}

std::vector<std::span<const std::uint8_t>> GatheredBytes::Pieces() const {
    std::vector<std::span<const std::uint8_t>> pieces;
    std::size_t from = 0;
    for (const auto& [at, piece] : inserts) {
        // The bytes are split at each insert's offset; for example, 100 bytes with one insert at
        // 40 give bytes 0 to 40, the piece, then bytes 40 to 100.
        pieces.push_back(std::span(bytes).subspan(from, at - from));
        pieces.push_back(piece);
        from = at;
    }
    pieces.push_back(std::span(bytes).subspan(from));
    return pieces;
}

void GatherExtensionBlock(const ExtensionBlock& block, std::span<const ExtensionSection> extra,
                          GatheredBytes& out, std::span<const SectionPieces> pieces) {
    // Every section as pieces: the block's own in their order, each replaced by a given one of
    // its tag, then the given ones the block does not have.
    std::vector<SectionPieces> given;
    for (const auto& section : extra) {
        given.push_back({section.tag, {section.bytes}});
    }
    // `extra` comes before `pieces`, so when both have the same tag the find below picks the one
    // from `extra`.
    given.insert(given.end(), pieces.begin(), pieces.end());
    std::vector<SectionPieces> sections;
    for (const auto& section : block.Sections()) {
        const auto replacement = std::ranges::find(given, section.tag, &SectionPieces::tag);
        sections.push_back(replacement != given.end()
                               ? *replacement
                               : SectionPieces{section.tag, {section.bytes}});
    }
    for (const auto& section : given) {
        if (block.Find(section.tag) == nullptr) {
            sections.push_back(section);
        }
    }
    // A SUMS section that was read, or given, would describe the old contents; it is dropped here
    // and built again from the sections actually written.
    std::erase_if(sections, [](const SectionPieces& s) { return s.tag == kSumsTag; });
    if (sections.empty()) {
        return;
    }
    // With a single section the block's own checksum says all there is to say.
    const auto sums = sections.size() >= 2 ? EncodeSums(sections) : std::vector<std::uint8_t>{};
    // Each section costs 4 bytes of tag and 4 of length besides its bytes.
    std::size_t payloadSize = sums.empty() ? 0 : kTagLength + 4 + sums.size();
    for (const auto& section : sections) {
        payloadSize += kTagLength + 4 + SizeOf(section);
    }
    // A long game's block is megabytes: written in place, once, into room taken once, but for
    // the pieces inserted as they lie.
    std::size_t inserted = 0;
    for (const auto& section : sections) {
        for (const auto piece : section.pieces) {
            inserted += piece.size() >= PayloadWriter::kInsertedPiece ? piece.size() : 0;
        }
    }
    auto& bytes = out.bytes;
    // Room is reserved once for everything copied; inserted pieces take no room in `bytes`.
    bytes.reserve(bytes.size() + kHeaderLength + payloadSize - inserted + kChecksumLength);
    bytes.insert(bytes.end(), kMagic.begin(), kMagic.end());
    // The header is written straight into `bytes`, because the checksum covers only the payload.
    PutInt(bytes, static_cast<std::uint32_t>(kExtensionBlockVersion));
    PutInt(bytes, static_cast<std::uint32_t>(payloadSize));
    PayloadWriter payload(out);
    if (!sums.empty()) {
        // `sums` is local and dies when this function returns, so its bytes must be copied rather
        // than inserted.
        payload.Section({std::string(kSumsTag), {sums}}, false);  // made here, copied
    }
    for (const auto& section : sections) {
        payload.Section(section);
    }
    PutInt(bytes, payload.Sum());
}

void AppendExtensionBlock(const ExtensionBlock& block, std::span<const ExtensionSection> extra,
                          std::vector<std::uint8_t>& out, std::span<const SectionPieces> pieces) {
    // The output is moved in, so the block is appended to what `out` already holds without copying
    // it.
    GatheredBytes gathered{std::move(out), {}};
    GatherExtensionBlock(block, extra, gathered, pieces);
    if (gathered.inserts.empty()) {
        out = std::move(gathered.bytes);
        return;
    }
    const auto all = gathered.Pieces();
    std::size_t size = 0;
    for (const auto piece : all) {
        size += piece.size();
    }
    // The pieces refer to `gathered.bytes`, which `out` no longer owns, so `out` can be cleared
    // and refilled from them.
    out.clear();
    out.reserve(size);
    for (const auto piece : all) {
        out.insert(out.end(), piece.begin(), piece.end());
    }
}

std::vector<std::uint8_t> WriteExtensionBlock(const ExtensionBlock& block) {
    std::vector<std::uint8_t> bytes;
    AppendExtensionBlock(block, {}, bytes);
    return bytes;
}

ExtensionReading ReadExtensionBlock(std::span<const std::uint8_t> trailing, ExtensionBlock& out,
                                    LeftInPlace* left) {
    // `out` is reset first, so a failed read leaves no sections from an earlier one.
    out = {};
    ExtensionReading reading;
    if (trailing.empty()) {
        return reading;
    }
    // Any trailing bytes at all count as Damaged until the whole block is found intact.
    reading.status = ExtensionStatus::Damaged;
    ArchiveReader header(trailing);
    const auto magic = header.Raw(kMagic.size());
    const auto version = header.Int();
    const auto length = header.Int();
    if (!magic || AsText(*magic) != kMagic || !header.Ok() || version != kExtensionBlockVersion ||
        length < 0) {
        reading.lostUnnamed = true;
        return reading;
    }
    // The header read succeeded, so at least 12 bytes are present and this subtraction cannot
    // wrap.
    const std::size_t available = trailing.size() - kHeaderLength;
    const auto payload =
        trailing.subspan(kHeaderLength, std::min(static_cast<std::size_t>(length), available));
    // Bytes after the block mean it is not what this program wrote.
    const bool whole = available == payload.size() + kChecksumLength;
    ArchiveReader tail(trailing.subspan(kHeaderLength + payload.size()));
    const bool intact = whole && static_cast<std::uint32_t>(tail.Int()) == Fnv1a(payload);

    const auto framing = FrameSections(payload);
    std::optional<std::vector<SectionSum>> sums;
    // The SUMS section is consulted only when the block checksum fails, and only if it comes first
    // and its bytes are all there.
    if (!intact && !framing.sections.empty() && framing.sections.front().tag == kSumsTag &&
        framing.sections.front().bytes) {
        sums = DecodeSums(*framing.sections.front().bytes);
    }
    for (const auto& section : framing.sections) {
        // SUMS is never put in `out`; a save builds it anew.
        if (section.tag == kSumsTag) {
            continue;
        }
        const bool sound = section.bytes && (intact || (sums && Vouches(*sums, section)));
        // A second section with a tag already read is lost rather than allowed to overwrite the
        // first.
        if (!sound || out.Find(section.tag) != nullptr) {
            reading.lostTags.push_back(section.tag);
            continue;
        }
        if (left != nullptr && section.tag == left->tag) {
            left->bytes = section.bytes;
            // An empty section keeps the tag's place in the block's order, while the bytes stay in
            // `trailing`, which the caller must keep alive.
            out.Set(section.tag, {});
        } else {
            out.Set(section.tag, {section.bytes->begin(), section.bytes->end()});
        }
    }
    // A payload cut short may have held more sections than the cut left a trace of; bytes after
    // the block hold something nobody can tell.
    const bool cut = static_cast<std::size_t>(length) > available;
    reading.lostUnnamed = framing.broken || cut || available > payload.size() + kChecksumLength;
    // Read is given only when the checksum held and nothing was lost, by name or otherwise.
    if (intact && reading.lostTags.empty() && !reading.lostUnnamed) {
        reading.status = ExtensionStatus::Read;
    }
    return reading;
}

}  // namespace envoy
