#pragma once
// Data Envoy keeps after the last item of a game file: the plain format never reads past that
// item, so other readers skip the block and an older Envoy opens the game as it always did.
//
// On disk: the magic "ENVX", int32 version, int32 payload length, the payload, and an int32
// FNV-1a checksum of the payload. The payload is a run of sections, each a four-character tag,
// an int32 length and that many bytes. Sections this version does not know are kept as read and
// written back, so data of a newer Envoy survive a save by an older one.
//
// A block of two or more sections starts with a "SUMS" section: for every other section its tag,
// length and checksum, then a checksum of its own. Readers that do not know it keep it like any
// other section; this one uses it only when the block's checksum fails, to keep each section
// whose own bytes are sound.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace envoy {

struct ExtensionSection {
    std::string tag;  // exactly four ASCII characters
    std::vector<std::uint8_t> bytes;
    bool operator==(const ExtensionSection&) const = default;
};

class ExtensionBlock {
public:
    // Nothing when the block has no section of that tag.
    const std::vector<std::uint8_t>* Find(std::string_view tag) const;
    // Replaces the section of that tag, or appends one.
    void Set(std::string_view tag, std::vector<std::uint8_t> bytes);
    void Remove(std::string_view tag);
    // A section is kept only while it has something to say: nothing to keep leaves none behind,
    // and its bytes are made only when it is kept.
    template <typename Encode>
    void SetOrRemove(std::string_view tag, bool keep, Encode encode) {
        if (keep) {
            Set(tag, encode());
        } else {
            Remove(tag);
        }
    }
    bool Empty() const { return m_sections.empty(); }
    const std::vector<ExtensionSection>& Sections() const { return m_sections; }
    bool operator==(const ExtensionBlock&) const = default;

private:
    std::vector<ExtensionSection> m_sections;
};

enum class ExtensionStatus { Absent, Read, Damaged };

// How a block was found, and when it was damaged what of it was left out.
struct ExtensionReading {
    ExtensionStatus status = ExtensionStatus::Absent;
    std::vector<std::string> lostTags;  // sections whose tag could be read but not their bytes
    bool lostUnnamed = false;  // bytes that could not be read far enough to tell what they held
    bool operator==(const ExtensionReading&) const = default;
};

inline constexpr std::int32_t kExtensionBlockVersion = 1;

// A section's bytes given as pieces that lie elsewhere, written one after the other: a long
// history goes into the block from where it is kept, without being put together first.
struct SectionPieces {
    std::string tag;
    std::vector<std::span<const std::uint8_t>> pieces;
};

// A file's bytes as they are written: `bytes`, with each of `inserts` written at its offset in
// them from where it lies. The inserted bytes must outlive the gathering.
struct GatheredBytes {
    std::vector<std::uint8_t> bytes;
    std::vector<std::pair<std::size_t, std::span<const std::uint8_t>>> inserts;
    std::vector<std::span<const std::uint8_t>> Pieces() const;
};

// The block as bytes to append after the game: none at all when it has no section, so a game
// without extras is written exactly in the plain format.
std::vector<std::uint8_t> WriteExtensionBlock(const ExtensionBlock& block);
// The same, appended to `out`, with the `extra` sections, then the `pieces`, written after the
// block's own in place of any of the block's under the same tag.
void AppendExtensionBlock(const ExtensionBlock& block, std::span<const ExtensionSection> extra,
                          std::vector<std::uint8_t>& out,
                          std::span<const SectionPieces> pieces = {});
// The same gathered: the large pieces of the sections are inserted, not copied.
void GatherExtensionBlock(const ExtensionBlock& block, std::span<const ExtensionSection> extra,
                          GatheredBytes& out, std::span<const SectionPieces> pieces = {});

// A section left where it lies in the bytes read, not copied into the block, for an owner that
// keeps those bytes itself: its place in the block is kept, empty.
struct LeftInPlace {
    std::string_view tag;
    std::optional<std::span<const std::uint8_t>> bytes;  // within the bytes read, when sound
};

// Reads the bytes that follow the game's last item into `out`. Anything other than a whole,
// intact block of a version this program reads is Damaged, except no bytes at all (Absent); a
// damaged block still gives the sections that its "SUMS" section vouches for.
// With `left`, the section of its tag is left where it lies.
ExtensionReading ReadExtensionBlock(std::span<const std::uint8_t> trailing, ExtensionBlock& out,
                                    LeftInPlace* left = nullptr);

}  // namespace envoy
