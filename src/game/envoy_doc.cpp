/*
 * Loads and saves the document: the game read from a file, or the start position for a new game,
 * with the extension block that follows the game's last item kept beside it and written back after
 * it. Reads and writes go through whole-file byte vectors. A save writes a temporary file next to
 * the target and renames it over the target, so the old file stays in place until the new one is
 * complete. Path, title and modified flag change only after a load or save succeeds.
 */
#include "game/envoy_doc.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "game/game_file.h"

namespace envoy {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // Reaching the end of the file sets eofbit and failbit, as every read to the end does; only
    // badbit means the read itself failed.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    auto temporary = path;
    temporary += ".envoy-save";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // On a failed rename the temporary file is removed and the file at `path` is left as it
        // was.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool CEnvoyDoc::OnNewDocument(Platform& platform) {
    const auto found = m_dataFiles.Find(kStartPositionFile);
    const auto bytes = found ? ReadFileBytes(*found) : std::nullopt;
    if (!bytes) {
        platform.MessageBox(
            "The file 'envoy._ps' wasn't found.\r\nPlease make sure this file is located in the "
            "same folder as Envoy.exe",
            kApplicationTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    const auto state = ReadGameFile(*bytes, *this);
    if (!state) {
        platform.MessageBox("The file 'envoy._ps' is damaged: " + std::string(kUnexpectedFormat),
                            kApplicationTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    static_cast<GameState&>(*this) = *state;
    // A new game starts with no extension sections, so extras of the previous document are not
    // carried into it.
    m_extensions = {};
    m_extensionsStatus = ExtensionStatus::Absent;
    m_path.clear();
    m_title = kUntitled;
    m_modified = false;
    return true;
}

OpenResult CEnvoyDoc::OnOpenDocument(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        return OpenResult::OpenFailed;
    }
    std::size_t gameLength = 0;
    // `gameLength` is the offset where the plain game ends; the bytes after it are the extension
    // block, which is empty for a plain file.
    const auto state = ReadGameFile(*bytes, *this, &gameLength);
    if (!state) {
        return OpenResult::UnexpectedFormat;
    }
    // A damaged block costs its extras, never the game.
    ExtensionBlock extensions;
    m_extensionsStatus = ReadExtensionBlock(std::span(*bytes).subspan(gameLength), extensions);
    m_extensions = std::move(extensions);
    static_cast<GameState&>(*this) = *state;
    m_path = path;
    m_title = path.filename().string();
    m_modified = false;
    return OpenResult::Ok;
}

bool CEnvoyDoc::OnSaveDocument(const std::filesystem::path& path) {
    auto bytes = WriteGameFile(*this);
    const auto extensions = WriteExtensionBlock(m_extensions);
    // An empty block adds no bytes, so a game without extras is saved in the plain format.
    bytes.insert(bytes.end(), extensions.begin(), extensions.end());
    if (!WriteFileAtomically(path, bytes)) {
        return false;
    }
    m_path = path;
    m_title = path.filename().string();
    m_modified = false;
    return true;
}

}  // namespace envoy
