#pragma once
// At start: the recovery copies that hold work newer than their games' files, offered in one
// question. Recover opens the newest as the game shown, Discard deletes them, Later keeps them
// for the next start. A copy that cannot be read is listed as such and never opened.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/platform.h"
#include "play/envoy_doc.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_keeper.h"

namespace envoy {

struct RecoveryCopy {
    std::filesystem::path copy;
    FileStamp stamp;                    // of the copy
    std::optional<RecoveredFrom> from;  // nothing when the copy cannot be read
    std::string season;                 // "Spring 1901"
    int orders = 0;                     // entered and not yet adjudicated
    bool Readable() const { return from.has_value(); }
};

// The copies in the folder whose games' files are older than they are, or gone, or that have
// none (untitled games), newest first; the copies that cannot be read are listed after them.
std::vector<RecoveryCopy> FindRecoveryCopies(const std::filesystem::path& folder,
                                             const DataFiles& files);

// What the question lists: each game with its season and its entered orders.
std::string RecoveryListing(const std::vector<RecoveryCopy>& copies);

inline constexpr const char* kRecoveryUnreadable = "The recovery copy could not be read.";

// Asks about the copies, if any, and does what the answer says. True when a copy became the
// document's game: the caller shows it. A copy that cannot be recovered gets a message and
// leaves the game shown as it was.
bool OfferRecovery(CEnvoyDoc& document, RecoveryKeeper& keeper, Platform& platform);

}  // namespace envoy
