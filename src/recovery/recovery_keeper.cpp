/*
 * Keeps one recovery copy in step with a game's unsaved changes. AfterCommand drives it: an
 * unmodified game loses its copy through Forget, and a modified one whose revision or copy name
 * differs from the last write is written by WriteCopy, which first makes the folder private and
 * refuses anything but a regular file under the name. m_current and m_revision record that write
 * for IsCurrent; Adopt clears the revision so the next change writes anew.
 */
#include "recovery/recovery_keeper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

#include "recovery/recovery_copy.h"

namespace envoy {
namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr unsigned kCopyMode = S_IRUSR | S_IWUSR;

// Removes a file, never what a link points to, nor a folder.
void RemoveFile(const std::filesystem::path& path) {
    if (!path.empty()) {
        ::unlink(path.c_str());
    }
}

}  // namespace

bool MakePrivateFolder(const std::filesystem::path& folder, int& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    // An existing folder is accepted here; the lstat below checks what it is.
    if (::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
        error = errno;
        return false;
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        error = errno;
        return false;
    }
    // A link or another user's folder could send the copies where others read them.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        error = ENOTDIR;
        return false;
    }
    // Any mode other than exactly owner read, write and search, set-id or sticky bits included, is
    // reset to it.
    if ((status.st_mode & 07777) != kOwnerOnly && ::chmod(folder.c_str(), kOwnerOnly) != 0) {
        error = errno;
        return false;
    }
    return true;
}

int RecoveryKeeper::WriteCopy(const std::filesystem::path& copy, CEnvoyDoc& document) const {
    int error = 0;
    if (!MakePrivateFolder(m_folder, error)) {
        return error;
    }
    struct stat existing {};
    // lstat does not follow links, so a link at the name counts as not a regular file; no file at
    // all goes on to the write.
    if (::lstat(copy.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return EEXIST;  // something planted under the copy's name is left alone
    }
    const auto written =
        WriteFileAtomically(copy, RecoveryBytes(document), std::nullopt, kCopyMode);
    return written ? 0 : (written.error != 0 ? written.error : EIO);
}

std::string NewSessionKey() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return std::to_string(::getpid()) + "-" + std::to_string(ms);
}

std::optional<int> RecoveryKeeper::AfterCommand(CEnvoyDoc& document) {
    if (!document.IsModified()) {
        Forget();
        return std::nullopt;
    }
    if (IsCurrent(document)) {
        return std::nullopt;
    }
    const auto copy = m_folder / RecoveryFileName(document.PathName(), m_sessionKey);
    const int error = WriteCopy(copy, document);
    if (error != 0) {
        // A repeat of the last error returns nothing, so a failing folder is reported once, not
        // after every command.
        const bool said = m_lastError == error;
        m_lastError = error;
        return said ? std::nullopt : std::optional<int>(error);
    }
    m_lastError.reset();
    // The old copy goes only after the new one is written, so some copy holds the changes
    // throughout.
    if (copy != m_current) {
        RemoveFile(m_current);
        m_current = copy;
    }
    m_revision = document.Revision();
    return std::nullopt;
}

bool RecoveryKeeper::IsCurrent(const CEnvoyDoc& document) const {
    if (!document.IsModified()) {
        return m_current.empty();
    }
    return m_revision == document.Revision() &&
           m_current == m_folder / RecoveryFileName(document.PathName(), m_sessionKey);
}

void RecoveryKeeper::Forget() {
    RemoveFile(m_current);
    m_current.clear();
    m_revision.reset();
}

void RecoveryKeeper::Adopt(const std::filesystem::path& copy) {
    m_current = copy;
    m_revision.reset();
}

}  // namespace envoy
