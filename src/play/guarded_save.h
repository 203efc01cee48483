#pragma once
// Save that loses no one's work: a game file that another program (a second window, the batch
// tool) wrote after this game was opened from it is replaced only when the user says so.

#include <filesystem>
#include <optional>

#include "game/file_io.h"
#include "game/platform.h"
#include "play/envoy_doc.h"

namespace envoy {

inline constexpr const char* kChangedOnDisk =
    "The game file has been changed by another program since it was opened. Save over it?";

// Saves the game to the path. When that is the game's own file and it has been written by
// another program since the game was opened from it or last saved to it, first asks whether to
// save over it. Nothing when the answer is No: nothing was written, and the caller offers
// another name, so that both games are kept.
std::optional<WriteResult> SaveAskingFirst(CEnvoyDoc& document, const std::filesystem::path& path,
                                           Platform& platform);

}  // namespace envoy
