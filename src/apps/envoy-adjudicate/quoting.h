#pragma once
// Text that the game master gave (an order line, an answer, a value on the command line) as a
// message shows it: a hostile file must not reach the terminal as anything but plain text.

#include <cstddef>
#include <string>
#include <string_view>

namespace envoy::batch {

// How many characters of such a text a message shows.
inline constexpr std::size_t kQuotedLength = 60;

// At most the first kQuotedLength characters of the text, "..." after them when it goes on
// (or `cut` says it went on beyond what was kept). Control characters (NUL and the others below
// a blank, DEL, and those of UTF-8 from U+0080 to U+009F), bytes that are no part of valid
// UTF-8 and the backslash are written as escapes: "\x1b", "\u009b", "\xff", "\\".
std::string Quote(std::string_view text, bool cut = false);

}  // namespace envoy::batch
