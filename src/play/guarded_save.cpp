#include "play/guarded_save.h"

#include <system_error>

namespace envoy {
namespace {

// Where a save to the path puts the file, spelt one way.
std::filesystem::path Destination(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::absolute(FileBehindLinks(path).value_or(path), ec).lexically_normal();
}

// The game's own file, by its own name, another spelling or a link to it, or the same file by
// another name while it is still the file that was opened.
bool IsOwnFile(const CEnvoyDoc& document, const std::filesystem::path& path,
               const FileStamp& found) {
    return !document.PathName().empty() && (Destination(path) == Destination(document.PathName()) ||
                                            found.SameFileAs(document.Stamp()));
}

}  // namespace

std::optional<WriteResult> SaveAskingFirst(CEnvoyDoc& document, const std::filesystem::path& path,
                                           Platform& platform) {
    for (;;) {
        const FileStamp found = StampOf(path);
        std::optional<FileStamp> expected;
        if (IsOwnFile(document, path, found)) {
            if (found.Exists() && found != document.Stamp() &&
                platform.MessageBox(kChangedOnDisk, kMessageCaption, MessageIcon::Exclamation,
                                    MessageButtons::YesNo) != MessageAnswer::Yes) {
                return std::nullopt;
            }
            // Replaced only while it is what was just looked at: a write that comes between
            // is asked about in turn.
            expected = found;
        }
        auto result = document.OnSaveDocument(path, expected);
        if (result.status != WriteStatus::TargetChanged) {
            return result;
        }
    }
}

}  // namespace envoy
