#include "game/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>

#include "game/descriptor.h"

namespace envoy {

FileStamp StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return StampOfStatus(status);
}

std::optional<std::filesystem::path> FileBehindLinks(std::filesystem::path path) {
    constexpr int kMostLinks = 40;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(path, ec)) {
            return path;
        }
        const auto next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

std::optional<FileContents> ReadFileWithStamp(const std::filesystem::path& path) {
    // Opening a pipe without a writer would wait forever; a regular file ignores the flag.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid()) {
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > kMaxGameFileSize) {
        return std::nullopt;
    }
    // A byte more than the file holds, so that the read that finds its end has room and a long
    // game is not copied over to make it.
    FileContents contents{std::vector<std::uint8_t>(static_cast<std::size_t>(status.st_size) + 1),
                          StampOfStatus(status)};
    auto& bytes = contents.bytes;
    std::size_t filled = 0;
    for (;;) {
        // A file that grows while it is read is still held to the bound.
        if (filled == bytes.size()) {
            if (bytes.size() > kMaxGameFileSize) {
                return std::nullopt;
            }
            bytes.resize(std::min(kMaxGameFileSize + 1, bytes.size() + 4096));
        }
        const auto got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    // Stamped as it was when the reading began: a file written meanwhile counts as changed.
    return contents;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    auto contents = ReadFileWithStamp(path);
    if (!contents) {
        return std::nullopt;
    }
    return std::move(contents->bytes);
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void ReserveStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // Opened the other way round from the stream's use; the lowest free number is fd's.
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        }
    }
}

}  // namespace envoy
