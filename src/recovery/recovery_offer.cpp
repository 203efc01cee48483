#include "recovery/recovery_offer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

#include "history/step_description.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

bool Later(const FileStamp& a, const FileStamp& b) {
    return std::tie(a.modifiedSeconds, a.modifiedNanoseconds) >
           std::tie(b.modifiedSeconds, b.modifiedNanoseconds);
}

// What the copy holds, when it is a file of this user's that opens as a game.
RecoveryCopy Examine(const fs::path& path, const DataFiles& files) {
    RecoveryCopy found{path, {}, std::nullopt, {}, 0};
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        return found;
    }
    found.stamp = StampOf(path);
    CEnvoyDoc game(files);
    if (RecoverGame(game, path) != OpenResult::Ok) {
        return found;
    }
    found.from = RecoveredFrom{game.PathName(), game.Stamp()};
    found.season = SeasonName(game);
    found.orders = static_cast<int>(game.EnteredOrders().size());
    return found;
}

// A copy exists only while its game has unsaved changes: when the game's file is still the one
// the copy's game was opened from or last saved to, the copy is later work on top of it,
// whatever the clock says. A file written since is newer unless the copy came after it.
bool HoldsNewerWork(const RecoveryCopy& copy) {
    if (!copy.Readable() || copy.from->game.empty()) {
        return true;
    }
    const FileStamp game = StampOf(copy.from->game);
    return !game.Exists() || game == copy.from->stamp || Later(copy.stamp, game);
}

std::string OrdersText(int orders) {
    if (orders == 0) {
        return "no orders entered";
    }
    return std::to_string(orders) + (orders == 1 ? " order entered" : " orders entered");
}

}  // namespace

std::vector<RecoveryCopy> FindRecoveryCopies(const fs::path& folder, const DataFiles& files) {
    std::vector<RecoveryCopy> copies;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const auto name = it->path().filename().string();
        // Hidden names are saves' temporary files, never a whole copy.
        if (name.starts_with('.') || it->path().extension() != kRecoveryExtension ||
            it->is_directory(ec)) {
            continue;
        }
        auto copy = Examine(it->path(), files);
        if (HoldsNewerWork(copy)) {
            copies.push_back(std::move(copy));
        }
    }
    std::ranges::sort(copies, [](const RecoveryCopy& a, const RecoveryCopy& b) {
        if (a.Readable() != b.Readable()) {
            return a.Readable();
        }
        return Later(a.stamp, b.stamp) || (a.stamp == b.stamp && a.copy < b.copy);
    });
    return copies;
}

std::string RecoveryListing(const std::vector<RecoveryCopy>& copies) {
    std::string text = "Envoy stopped before the changes to these games were saved:\n";
    for (const auto& copy : copies) {
        text += "\n";
        if (!copy.Readable()) {
            text += copy.copy.filename().string() + ": cannot be read";
            continue;
        }
        const auto& game = copy.from->game;
        text += game.empty() ? std::string(kUntitled) : game.filename().string();
        text += ", " + copy.season + ", " + OrdersText(copy.orders);
        if (!game.empty()) {
            text += " (" + game.string() + ")";
        }
    }
    text += "\n\nRecover opens ";
    text += copies.size() > 1 ? "the first of them" : "it";
    text += ". Discard deletes ";
    text += copies.size() > 1 ? "them all" : "the copy";
    text += ". Later keeps ";
    text += copies.size() > 1 ? "them" : "it";
    text += " for the next start.";
    return text;
}

bool OfferRecovery(CEnvoyDoc& document, RecoveryKeeper& keeper, Platform& platform) {
    const auto copies = FindRecoveryCopies(keeper.Folder(), document.Files());
    if (copies.empty()) {
        return false;
    }
    switch (platform.AskRecovery(RecoveryListing(copies))) {
        case RecoveryAnswer::Later:
            return false;
        case RecoveryAnswer::Discard:
            for (const auto& copy : copies) {
                ::unlink(copy.copy.c_str());
            }
            return false;
        case RecoveryAnswer::Recover:
            break;
    }
    const auto& newest = copies.front();
    // The game shown is replaced only by a copy that was read whole just now.
    if (!newest.Readable() || RecoverGame(document, newest.copy) != OpenResult::Ok) {
        platform.MessageBox(FileMessage(kRecoveryUnreadable, newest.copy), kApplicationTitle,
                            MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    keeper.Adopt(newest.copy);
    return true;
}

}  // namespace envoy
