#pragma once
// The document: the saved copy of the game, its file, title and modified flag.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data_files.h"
#include "game/entered_orders.h"
#include "game/extension_block.h"
#include "game/file_io.h"
#include "game/game_state.h"
#include "game/left_out.h"
#include "game/platform.h"
#include "history/game_history.h"
#include "history/history_archive.h"

namespace envoy {

enum class OpenResult { Ok, OpenFailed, UnexpectedFormat };

inline constexpr const char* kUnexpectedFormat = "Unexpected file format.";
inline constexpr const char* kFailedToOpen = "Failed to open document.";
inline constexpr const char* kFailedToSave = "Failed to save document.";
inline constexpr const char* kUntitled = "Untitled";

// A message about a file: the message on its first line, then the file's path and, when the
// system gave one, its reason ("Failed to save document.\n/home/a/game.stc: Permission denied").
std::string FileMessage(std::string_view message, const std::filesystem::path& path, int error = 0);

class CEnvoyDoc : public GameState {
public:
    explicit CEnvoyDoc(DataFiles dataFiles = {}) : m_dataFiles(std::move(dataFiles)) {}

    // File New: reads the start position. Shows the missing-file message and returns false
    // (leaving the game as it was) when it cannot be read.
    bool OnNewDocument(Platform& platform);
    // File Open: the game on screen is unchanged unless the result is Ok.
    OpenResult OnOpenDocument(const std::filesystem::path& path);
    // Save: writes beside the file and replaces it only when the write has succeeded; with
    // `expected`, only while the file is still the one it describes (WriteFileAtomically).
    WriteResult OnSaveDocument(const std::filesystem::path& path,
                               std::optional<FileStamp> expected = std::nullopt);
    // The whole game file as Save writes it (the game, then its extension block), written
    // atomically to a path that does not become the game's file: a copy of the game.
    WriteResult WriteWholeFile(const std::filesystem::path& path,
                               std::optional<FileStamp> expected = std::nullopt);
    // The bytes of that file; `extra` sections go into the block beside the game's own, for a
    // copy that says more than the game does.
    std::vector<std::uint8_t> FileBytes(std::span<const ExtensionSection> extra = {});

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) {
        m_modified = modified;
        m_revision += modified ? 1 : 0;
    }
    // Counts the changes of the game and its entered orders: a copy written at one revision
    // holds all there is to keep until the next.
    std::uint64_t Revision() const { return m_revision; }
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::filesystem::path& PathName() const { return m_path; }
    // The game of a copy becomes the game of the file it was copied from (none for an untitled
    // game), as it was when the copy's game was opened from it, with changes not yet saved.
    void TakeOverFile(const std::filesystem::path& path, const FileStamp& stamp);
    // A built position is a new game: it has no file until the user names one.
    void DetachFromFile() {
        m_path.clear();
        m_stamp = {};
        m_title = kUntitled;
    }
    // The game's file as it was when the game was opened from it or last saved to it: what
    // tells whether another program has written it since.
    const FileStamp& Stamp() const { return m_stamp; }
    // The title the game's file gives it.
    std::string FileTitle() const {
        return m_path.empty() ? std::string(kUntitled) : m_path.filename().string();
    }
    const DataFiles& Files() const { return m_dataFiles; }

    // What the game keeps beyond the plain format (history, rule set), written after the game's
    // last item on Save. Each owner keeps its own section current.
    ExtensionBlock& Extensions() { return m_extensions; }
    const ExtensionBlock& Extensions() const { return m_extensions; }
    // How the block of the last Open was found; Absent after New.
    ExtensionStatus ExtensionsStatus() const { return m_extensionsStatus; }
    // What the last Open left out of the block, section by section; nothing after New.
    const LeftOut& LeftOutOnOpen() const { return m_leftOut; }

    // The orders entered this season and not yet adjudicated, as the view numbers them. The
    // view keeps them current; a change makes the game modified, so that Save keeps them.
    const std::vector<KeptOrder>& EnteredOrders() const { return m_enteredOrders; }
    void KeepEnteredOrders(std::span<const OrderLineText> lines,
                           std::span<const OrderDetails> details = {});

    // The steps that led to the game, kept with it in its file. Empty after New; after Open,
    // empty too when the file kept none or kept one that could not be read (HistoryDamaged()).
    GameHistory& History() { return m_history; }
    const GameHistory& History() const { return m_history; }
    bool HistoryDamaged() const { return m_leftOut.history; }
    // A built position is a new game: its history starts at it, with nothing of the game before.
    void StartNewHistory();

private:
    // Brings the block's sections up to date for a write; the history's bytes, when it has
    // steps, for the block's place of them.
    std::optional<HistoryPieces> PrepareExtensions();
    void TakeRetreatArrivalsFromExtensions();
    void TakeLandHoldersFromExtensions();
    // The history from the section's bytes, which lie in those of the file read.
    void TakeHistory(std::vector<std::uint8_t> file,
                     std::optional<std::span<const std::uint8_t>> kept);
    void TakeEnteredOrdersFromExtensions();

    DataFiles m_dataFiles;
    ExtensionBlock m_extensions;
    ExtensionStatus m_extensionsStatus = ExtensionStatus::Absent;
    LeftOut m_leftOut;
    std::filesystem::path m_path;
    FileStamp m_stamp;
    std::string m_title = kUntitled;
    bool m_modified = false;
    std::uint64_t m_revision = 0;
    GameHistory m_history;
    std::vector<KeptOrder> m_enteredOrders;
};

}  // namespace envoy
