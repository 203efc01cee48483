/*
 * The line is complete in any mode except movement entry, where it must be a whole order.
 */
#include "entry/entry_text.h"

#include "game/entry_mode.h"
#include "game/order_line.h"

namespace envoy::entry_text {

bool IsComplete(std::string_view mode, const std::string& line) {
    return mode != EntryMode::kGetMove || IsWholeOrderLine(line);
}

}  // namespace envoy::entry_text
