#include "recovery/recovery_copy.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

constexpr int32 kSectionVersion = 1;
// Room for the run's key and the extension in a name of at most 255 bytes, with plenty to spare.
constexpr std::size_t kLongestStem = 64;

void WriteInt64(ArchiveWriter& out, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    out.Int(static_cast<int32>(static_cast<std::uint32_t>(bits)));
    out.Int(static_cast<int32>(static_cast<std::uint32_t>(bits >> 32)));
}

std::int64_t ReadInt64(ArchiveReader& in) {
    const auto low = static_cast<std::uint32_t>(in.Int());
    const auto high = static_cast<std::uint32_t>(in.Int());
    return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

bool IsPlainNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

std::vector<std::uint8_t> EncodeRecoveredFrom(const RecoveredFrom& from) {
    ArchiveWriter out;
    out.Int(kSectionVersion);
    out.String(from.game.string());
    const auto& s = from.stamp;
    for (const std::int64_t value :
         {static_cast<std::int64_t>(s.device), static_cast<std::int64_t>(s.inode), s.size,
          s.modifiedSeconds, s.modifiedNanoseconds}) {
        WriteInt64(out, value);
    }
    return std::move(out).Bytes();
}

std::optional<RecoveredFrom> DecodeRecoveredFrom(std::span<const std::uint8_t> bytes) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    RecoveredFrom from;
    const auto game = in.String();
    std::array<std::int64_t, 5> values{};
    for (auto& value : values) {
        value = ReadInt64(in);
    }
    // A path with a NUL names no file; a relative one names a file of no known folder.
    const bool named = game.empty() || (game.front() == '/' && game.find('\0') == game.npos);
    if (!in.Ok() || version != kSectionVersion || in.Position() != bytes.size() || !named) {
        return std::nullopt;
    }
    from.game = game;
    from.stamp = {static_cast<std::uint64_t>(values[0]), static_cast<std::uint64_t>(values[1]),
                  values[2], values[3], values[4]};
    return from;
}

std::string RecoveryFileName(const std::filesystem::path& game, std::string_view sessionKey) {
    std::string stem = game.empty() ? std::string(kUntitled) : game.stem().string();
    std::ranges::replace_if(
        stem, [](char c) { return !IsPlainNameCharacter(c); }, '_');
    if (stem.size() > kLongestStem) {
        stem.resize(kLongestStem);
    }
    // A name that starts with a dot is hidden, and is what a save's temporary file looks like.
    if (stem.empty() || stem.front() == '.') {
        stem.insert(0, "_");
    }
    return stem + "-" + std::string(sessionKey) + std::string(kRecoveryExtension);
}

std::vector<std::uint8_t> RecoveryBytes(CEnvoyDoc& document) {
    const ExtensionSection from{
        std::string(kRecoveryTag),
        EncodeRecoveredFrom({document.PathName(), document.Stamp()}),
    };
    return document.FileBytes(std::span(&from, 1));
}

OpenResult RecoverGame(CEnvoyDoc& document, const std::filesystem::path& copy) {
    CEnvoyDoc recovered(document.Files());
    const auto result = recovered.OnOpenDocument(copy);
    if (result != OpenResult::Ok) {
        return result;
    }
    // A copy whose section is lost still holds the game: it comes back untitled.
    const auto* section = recovered.Extensions().Find(kRecoveryTag);
    const auto from = section ? DecodeRecoveredFrom(*section) : std::nullopt;
    recovered.Extensions().Remove(kRecoveryTag);
    const auto found = from.value_or(RecoveredFrom{});
    recovered.TakeOverFile(found.game, found.stamp);
    document = std::move(recovered);
    return OpenResult::Ok;
}

}  // namespace envoy
