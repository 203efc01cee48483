#pragma once
// Whole-file reads and writes of games: only regular files are read, never more than a game
// can be, and a save never leaves a half-written or misplaced file behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace envoy {

// Far above the largest game the program writes (a position of a few KB, with room for a long
// history after it), and small enough to hold in memory without thought.
inline constexpr std::size_t kMaxGameFileSize = std::size_t{64} << 20;

// Reads a whole regular file of at most kMaxGameFileSize bytes; nothing when the path is no
// such file (a folder, a pipe, a device, too large) or cannot be read. Never blocks on a pipe.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// Replaces the file at path with the bytes: through a symbolic link to the file it names,
// keeping that file's permissions. The bytes go to a new, uniquely named file in the same
// folder, reach the disk, and are renamed over the target only when complete. False, with the
// target untouched, when the target exists but is not a regular file or any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace envoy
