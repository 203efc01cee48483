#pragma once
// Keeps the recovery copy of the game shown current: written after each change of the game or
// its entered orders, removed once nothing is left unsaved. The copies are the user's data: they
// live in a folder only the user may enter, each readable by the user alone.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/file_io.h"
#include "play/envoy_doc.h"

namespace envoy {

// Makes the folder (and those above it) when missing, and lets none but its owner in. False,
// with the reason in `error`, when the path holds something else than a folder of this user's
// or its permissions cannot be set: nothing should be written there.
bool MakePrivateFolder(const std::filesystem::path& folder, int& error);

// The key that tells this run of the program from any other: its process and its start.
std::string NewSessionKey();

class RecoveryKeeper {
public:
    RecoveryKeeper(std::filesystem::path folder, std::string sessionKey)
        : m_folder(std::move(folder)), m_sessionKey(std::move(sessionKey)) {}

    // After a command: a game with changes not yet saved has its copy written when it changed
    // since the last one; a game with none has no copy. The error of a write that failed, or of
    // the folder, to say once; nothing otherwise.
    std::optional<int> AfterCommand(CEnvoyDoc& document);
    // Whether AfterCommand would leave everything as it is: the copy holds the game as it is, or
    // there are no changes and no copy.
    bool IsCurrent(const CEnvoyDoc& document) const;
    // The game was saved, or closed with its changes given up: its copy goes.
    void Forget();
    // A recovered copy is the game's copy until the next change writes this run's own.
    void Adopt(const std::filesystem::path& copy);
    const std::filesystem::path& Folder() const { return m_folder; }
    const std::filesystem::path& CurrentCopy() const { return m_current; }

private:
    // The system's error number, or 0 when the copy was written.
    int WriteCopy(const std::filesystem::path& copy, CEnvoyDoc& document) const;

    std::filesystem::path m_folder;
    std::string m_sessionKey;
    std::filesystem::path m_current;          // the copy written last, while it stands for the game
    std::optional<std::uint64_t> m_revision;  // of the game it holds
    std::optional<int> m_lastError;           // said once until a write succeeds again
};

}  // namespace envoy
