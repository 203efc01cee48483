#include "game/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace envoy {
namespace {

// Closes a descriptor when it goes out of scope, unless it was closed on purpose.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    void Reset(int fd) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    // Closing reports the last write errors some file systems keep until then.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The file a save replaces: the path itself, or the file its chain of symbolic links ends at
// (which need not exist yet). Nothing for a loop of links.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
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

// Creates a new file beside the target under a name nobody else holds; a file or link planted
// under any name is never opened, because creation is exclusive.
std::optional<std::filesystem::path> CreateTemporary(const std::filesystem::path& target,
                                                     Descriptor& out) {
    constexpr int kAttempts = 64;
    std::random_device entropy;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto name = target;
        name += ".envoy-save-" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0666);
        if (fd >= 0) {
            out.Reset(fd);
            return name;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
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
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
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
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const auto target = FollowLinks(path);
    if (!target) {
        return false;
    }
    struct stat existing {};
    const bool exists = ::lstat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return false;
    }
    // Renaming over a file that is marked read-only would defeat the mark, even for a user
    // whom the system would let write it.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & kAnyWrite) == 0 ||
                   ::access(target->c_str(), W_OK) != 0)) {
        return false;
    }
    Descriptor out(-1);
    const auto temporary = CreateTemporary(*target, out);
    if (!temporary) {
        return false;
    }
    const bool written = (!exists || ::fchmod(out.Get(), existing.st_mode & 07777) == 0) &&
                         WriteAll(out.Get(), bytes) && ::fsync(out.Get()) == 0 && out.Close();
    if (!written || ::rename(temporary->c_str(), target->c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    return true;
}

}  // namespace envoy
