#pragma once
// Whole-file reads and writes of games: only regular files are read, never more than a game
// can be, and a save never leaves a half-written or misplaced file behind, nor replaces a file
// that changed since the saver last saw it when it says what it saw.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace envoy {

// Far above the largest game the program writes (a position of a few KB, with room for a long
// history after it), and small enough to hold in memory without thought.
inline constexpr std::size_t kMaxGameFileSize = std::size_t{64} << 20;

// What tells one state of a file from another: which file it is (a file renamed over the name
// is another file), its size and when it was last written.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    // The stamp of a name that holds no file is empty.
    bool Exists() const { return inode != 0; }
    bool SameFileAs(const FileStamp& other) const {
        return Exists() && device == other.device && inode == other.inode;
    }
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file a path names, through its links; empty when it names none.
FileStamp StampOf(const std::filesystem::path& path);

// The file a write to the path replaces: the path itself, or the file its chain of symbolic
// links ends at (which need not exist yet). Nothing for a loop of links.
std::optional<std::filesystem::path> FileBehindLinks(std::filesystem::path path);

struct FileContents {
    std::vector<std::uint8_t> bytes;
    FileStamp stamp;  // of the file as it was read
};

// Reads a whole regular file of at most kMaxGameFileSize bytes; nothing when the path is no
// such file (a folder, a pipe, a device, too large) or cannot be read. Never blocks on a pipe.
std::optional<FileContents> ReadFileWithStamp(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

enum class WriteStatus { Written, Failed, TargetChanged };

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    int error = 0;    // the system's error number of the step that failed
    FileStamp stamp;  // of the file written
    explicit operator bool() const { return status == WriteStatus::Written; }
};

// Replaces the file at path with the bytes: through a symbolic link to the file it names,
// keeping that file's permissions, and its owner and group as far as the saver may set them.
// The bytes go to a new file with a short name in the same folder, reach the disk, and are
// renamed over the target only when complete; the folder then reaches the disk too. Failed,
// with the target untouched and no new file left, when the target exists but is not a regular
// writable file or any step fails. With `expected`, the target is replaced only while it is
// still that file (an empty stamp: while there is none); TargetChanged otherwise. Saves of
// the same file by several processes take turns. With `mode`, the file gets those permissions
// instead of the replaced file's or the default ones.
WriteResult WriteFileAtomically(const std::filesystem::path& path,
                                const std::vector<std::uint8_t>& bytes,
                                std::optional<FileStamp> expected = std::nullopt,
                                std::optional<unsigned> mode = std::nullopt);

// The same with the bytes in pieces, written one after the other.
WriteResult WritePiecesAtomically(const std::filesystem::path& path,
                                  std::span<const std::span<const std::uint8_t>> pieces,
                                  std::optional<FileStamp> expected = std::nullopt,
                                  std::optional<unsigned> mode = std::nullopt);

// A write beyond the file-size limit then fails with an error, which the writer can clean up
// after, instead of killing the program. Each program calls it before it writes a file.
void IgnoreFileSizeSignal();

// A standard descriptor that the program was started without would be the next file opened,
// so that what the program prints would go into that file (a game being saved). Each one
// missing is taken by a descriptor of /dev/null that fails as a closed one does: reading
// standard input, or writing standard output or error, is an error all the same.
void ReserveStandardDescriptors();

}  // namespace envoy
