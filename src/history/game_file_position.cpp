/*
 * Converts a position stored as a whole game file into the bytes WritePosition gives. The file is
 * read, rejected unless its map stamp matches, and then completed from any extension block that
 * follows it.
 */
#include "history/game_file_position.h"

#include <span>

#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/position.h"
#include "history/map_stamp.h"

namespace envoy {

// What a retreat phase and the land's holders remember follows the game as it follows a game
// in a file.
std::optional<std::vector<std::uint8_t>> PositionOfGameFile(const std::string& stored,
                                                            std::uint32_t mapStamp) {
    const std::vector<std::uint8_t> bytes(stored.begin(), stored.end());
    std::size_t gameLength = 0;
    // gameLength receives where the game file ends in the bytes, so whatever lies beyond it can be
    // read as the extension block.
    auto read = ReadGameFile(bytes, {}, &gameLength);
    if (!read || MapStamp(*read) != mapStamp) {
        return std::nullopt;
    }
    const auto trailing = std::span(bytes).subspan(gameLength);
    if (!trailing.empty()) {
        ExtensionBlock block;
        // A block that fails to read, or a present section that fails to decode, rejects the whole
        // position rather than losing what it remembered.
        if (ReadExtensionBlock(trailing, block).status != ExtensionStatus::Read) {
            return std::nullopt;
        }
        if (const auto* section = block.Find(kRetreatArrivalsTag)) {
            auto arrivals = DecodeRetreatArrivals(*section, *read);
            if (!arrivals) {
                return std::nullopt;
            }
            read->m_retreatArrivals = *arrivals;
        }
        if (const auto* section = block.Find(kLandHoldersTag)) {
            auto holders = DecodeLandHolders(*section, *read);
            if (!holders) {
                return std::nullopt;
            }
            read->m_landHolders = *holders;
        }
    }
    return WritePosition(*read);
}

}  // namespace envoy
