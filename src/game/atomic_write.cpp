// The careful write of a whole file: a complete copy beside the target, renamed over it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

#include "game/descriptor.h"
#include "game/file_io.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

WriteResult Failure(int error) {
    return {WriteStatus::Failed, error, {}};
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A new file in the target's folder under a short name that nobody else holds (so that any
// name the folder can hold can be saved): creation is exclusive, so a file or link planted
// under any name is never opened. Removed again unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder) {
        constexpr int kAttempts = 64;
        constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device entropy;
        std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string name = ".envoy-";
            for (int i = 0; i < 8; ++i) {
                name += kLetters[letter(entropy)];
            }
            const auto path = folder / name;
            m_fd.Reset(
                ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (m_fd.Valid()) {
                m_path = path;
                return;
            }
            m_error = errno;
            if (m_error != EEXIST) {
                return;
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
        }
    }

    bool Created() const { return m_fd.Valid(); }
    int Error() const { return m_error; }
    int Fd() const { return m_fd.Get(); }
    bool Close() { return m_fd.Close(); }

    // Puts the file in the target's place; with mustBeNew only while no file is there.
    bool MoveTo(const fs::path& target, bool mustBeNew) {
        if (!mustBeNew) {
            if (::rename(m_path.c_str(), target.c_str()) != 0) {
                return false;
            }
        } else if (::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, target.c_str(),
                               RENAME_NOREPLACE) != 0) {
            // A file system that cannot rename without replacing can still refuse to link over
            // a name; the temporary name is then removed on the way out.
            return (errno == EINVAL || errno == ENOSYS) &&
                   ::link(m_path.c_str(), target.c_str()) == 0;
        }
        m_path.clear();
        return true;
    }

private:
    Descriptor m_fd;
    fs::path m_path;
    int m_error = 0;
};

// The owner and group of the file replaced: both where the saver may give them away, else at
// least the group, which a member of it may give. Whatever cannot be kept stays the saver's.
bool KeepOwnership(int fd, const struct stat& replaced) {
    return ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
}

FileStamp StampOfName(const fs::path& target) {
    struct stat status {};
    return ::lstat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? StampOfStatus(status)
                                                                            : FileStamp{};
}

// Locks the file the target names, so that the savers of one file take turns between their look
// at it and their rename, and returns the stamp of that file. A file renamed over the name while
// the lock was awaited is locked in turn. The lock is advice among savers: where none can be
// taken (no file yet, a file system without locks) the save goes on without it.
FileStamp LockTarget(const fs::path& target, Descriptor& lock) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        lock.Reset(
            ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!lock.Valid()) {
            break;
        }
        int locked = 0;
        while ((locked = ::flock(lock.Get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat held {};
        struct stat named {};
        if (locked != 0 || ::fstat(lock.Get(), &held) != 0 ||
            ::lstat(target.c_str(), &named) != 0) {
            break;
        }
        if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return S_ISREG(named.st_mode) ? StampOfStatus(named) : FileStamp{};
        }
    }
    lock.Reset(-1);
    return StampOfName(target);
}

// The rename is in the folder, which reaches the disk only when the folder is written. A folder
// that cannot be synced (some file systems refuse) still holds the saved file.
void SyncFolder(const fs::path& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
}

}  // namespace

WriteResult WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes,
                                std::optional<FileStamp> expected, std::optional<unsigned> mode) {
    const std::span<const std::uint8_t> whole(bytes);
    return WritePiecesAtomically(path, {&whole, 1}, expected, mode);
}

WriteResult WritePiecesAtomically(const fs::path& path,
                                  std::span<const std::span<const std::uint8_t>> pieces,
                                  std::optional<FileStamp> expected, std::optional<unsigned> mode) {
    const auto target = FileBehindLinks(path);
    if (!target) {
        return Failure(ELOOP);
    }
    struct stat existing {};
    const bool exists = ::lstat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return Failure(errno);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return Failure(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    }
    // Renaming over a file that is marked read-only would defeat the mark, even for a user
    // whom the system would let write it.
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if (exists && ((existing.st_mode & kAnyWrite) == 0 || ::access(target->c_str(), W_OK) != 0)) {
        return Failure(EACCES);
    }
    TemporaryFile temporary(FolderOf(*target));
    if (!temporary.Created()) {
        return Failure(temporary.Error());
    }
    if (exists) {
        KeepOwnership(temporary.Fd(), existing);  // before the mode, which a new owner clears
    }
    struct stat written {};
    const bool setsMode = mode || exists;
    const auto newMode = static_cast<mode_t>(mode.value_or(existing.st_mode) & 07777);
    const auto writeAll = [&temporary, pieces] {
        return std::ranges::all_of(pieces, [&temporary](std::span<const std::uint8_t> piece) {
            return WriteAll(temporary.Fd(), piece);
        });
    };
    if ((setsMode && ::fchmod(temporary.Fd(), newMode) != 0) || !writeAll() ||
        ::fsync(temporary.Fd()) != 0 || ::fstat(temporary.Fd(), &written) != 0 ||
        !temporary.Close()) {
        return Failure(errno);
    }

    Descriptor lock;
    const FileStamp current = LockTarget(*target, lock);
    if (expected && current != *expected) {
        return {WriteStatus::TargetChanged, 0, {}};
    }
    if (!temporary.MoveTo(*target, expected && !current.Exists())) {
        return errno == EEXIST && expected ? WriteResult{WriteStatus::TargetChanged, 0, {}}
                                           : Failure(errno);
    }
    SyncFolder(FolderOf(*target));
    return {WriteStatus::Written, 0, StampOfStatus(written)};
}

}  // namespace envoy
