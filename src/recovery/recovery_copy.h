#pragma once
// A recovery copy: the whole game file of a game with changes not yet saved, written after each
// of them to the user's own folder, so that a crash or a power cut loses none. It opens as any
// game; a section of its block names the game's file and how that file was when the game was
// opened from it, so that recovering gives the user the game as it was being played, with the
// question about saving over a changed file still asked.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/file_io.h"
#include "play/envoy_doc.h"

namespace envoy {

inline constexpr std::string_view kRecoveryTag = "RCVY";
inline constexpr std::string_view kRecoveryExtension = ".stc";

// The file a recovery copy belongs to: none for an untitled game.
struct RecoveredFrom {
    std::filesystem::path game;
    FileStamp stamp;  // of the game's file when the game was opened from it or last saved
    bool operator==(const RecoveredFrom&) const = default;
};

std::vector<std::uint8_t> EncodeRecoveredFrom(const RecoveredFrom& from);
std::optional<RecoveredFrom> DecodeRecoveredFrom(std::span<const std::uint8_t> bytes);

// The name of the copy of a game in the recovery folder: the game's own name (or "Untitled"),
// then the key of the program run that writes it, so that two runs never write one copy and
// every untitled game has its own. Only characters that every file system takes, and short.
std::string RecoveryFileName(const std::filesystem::path& game, std::string_view sessionKey);

// The whole game file with the section that names its game, for the recovery folder.
std::vector<std::uint8_t> RecoveryBytes(CEnvoyDoc& document);

// Opens a recovery copy as the game of the file it names, with its changes not yet saved. The
// game on screen is unchanged unless the result is Ok.
OpenResult RecoverGame(CEnvoyDoc& document, const std::filesystem::path& copy);

}  // namespace envoy
