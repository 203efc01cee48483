#pragma once
// Order lines as a game master receives them: one order a line in the entry grammar, blank
// lines and lines starting with # left out.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace envoy::batch {

// Far longer than any order or answer: what lies beyond can only be refused.
inline constexpr std::size_t kKeptLineLength = 256;

struct OrderLine {
    int lineNumber = 0;
    std::string text;  // without surrounding blanks; at most kKeptLineLength characters
    bool cut = false;  // the line went on beyond the kept text
};

// Takes the lines one at a time, so that input of any size costs no more memory than one
// kept line. LF, CR LF and a lone CR end a line; a UTF-8 byte-order mark before the first
// line is no part of it.
class LineReader {
public:
    explicit LineReader(std::istream& in) : m_in(in) {}
    // The next line that carries something; nothing at the end of the input or when it cannot
    // be read (Failed() tells which).
    std::optional<OrderLine> Next();
    bool Failed() const { return m_failed; }

private:
    std::optional<char> Get();
    std::istream& m_in;
    std::vector<char> m_buffer = std::vector<char>(64 * 1024);
    std::size_t m_position = 0;
    std::size_t m_filled = 0;
    int m_lineNumber = 0;
    bool m_skipLineFeed = false;  // a CR was the last break: an LF right after it belongs to it
    bool m_failed = false;
};

// Every line that carries something; nothing when the input cannot be read.
std::optional<std::vector<OrderLine>> ReadOrderLines(std::istream& in);

// The text to enter for a line, or nothing when clicks on the map could not have made it: a
// complete line of one of the forms "A H", "A - B", "A S B H", "A S B - C", "A C B H",
// "A C B - C" naming provinces of the game. Unless it is taken as written, a line is entered as
// the clicks it names enter it: a second click on the province just named is a hold, so
// "Yor - Yor" is "Yor H" and "Lon S Yor - Yor" is "Lon S Yor H".
std::optional<std::string> EnteredText(const std::string& text, const GameState& state,
                                       bool asWritten);

// What a line of an orders file asks for, in either notation. A line is read in the players'
// notation from the first power header on, or when it plainly is one ("A Par - Bur",
// "England: F Lon - Nth", "Build A Par"); any other line in Envoy's format, exactly.
struct ReadOrder {
    enum class Kind { kOrder, kHeader, kNotAnOrder, kForeign };
    Kind kind = Kind::kNotAnOrder;
    std::string text;           // kOrder: the line to enter, in Envoy's format
    std::string reason;         // why the players' notation refused it, or whose unit it is
    int unit = 0;               // kForeign: the province of the unit ordered
    OrderDetails details = {};  // kOrder: what the line in Envoy's format does not say
};

class OrdersFileReader {
public:
    // `standard`: an order for another power's unit is an illegal order (kForeign), not one
    // refused (kNotAnOrder with its reason).
    ReadOrder Read(const std::string& text, const GameState& state, bool asWritten, bool standard);

private:
    int m_power = 0;  // of the last header
    bool m_players = false;
};

}  // namespace envoy::batch
