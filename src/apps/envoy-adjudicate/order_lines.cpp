/*
 * Splits an input stream into numbered order lines and turns each line into the text Envoy enters.
 * LineReader pulls bytes through a fixed buffer with Get, and Next builds one line at a time,
 * trims it and skips blank and # lines. ReadOrderLines collects those lines until the end or a
 * read failure. EnteredText and OrdersFileReader::Read parse a line in Envoy's grammar or in the
 * players' notation and normalise it through AsClicked. OrdersFileReader remembers the last
 * header's power and whether the players' notation has begun, so its lines must be given in file
 * order.
 */
#include "order_lines.h"

#include <string_view>
#include <utility>

#include "entry/order_text.h"
#include "game/order_line.h"
#include "game/players_notation.h"

namespace envoy::batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Drops leading and trailing spaces and tabs, and gives an empty string for an all-blank line: "
// A H\t" becomes "A H".
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(kBlanks);
    return line.substr(first, last - first + 1);
}

// A second click on the province just named is a hold: of the unit itself, or of the unit
// supported or convoyed.
Order AsClicked(Order order) {
    if (order.kind == OrderKind::kMove && order.target == order.province) {
        order.kind = OrderKind::kHold;
        order.target = 0;
    } else if ((order.kind == OrderKind::kSupport || order.kind == OrderKind::kConvoy) &&
               order.subjectMoves && order.target == order.subject) {
        order.subjectMoves = false;
        order.target = 0;
    }
    return order;
}

}  // namespace

std::optional<char> LineReader::Get() {
    // Refills only once the buffer is used up; after a failure, or once the stream is no longer
    // good, it returns nothing without reading again.
    if (m_position == m_filled) {
        if (m_failed || !m_in) {
            return std::nullopt;
        }
        m_in.read(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        // Only bad() counts as failure and is remembered for Failed(); a short read that hits the
        // end of the input still hands over the bytes it got.
        if (m_in.bad()) {
            m_failed = true;
            return std::nullopt;
        }
        m_position = 0;
        // gcount() is the number of bytes this read delivered, fewer than the buffer size near the
        // end of the input.
        m_filled = static_cast<std::size_t>(m_in.gcount());
        if (m_filled == 0) {
            return std::nullopt;
        }
    }
    return m_buffer[m_position++];
}

std::optional<OrderLine> LineReader::Next() {
    for (;;) {
        std::string kept;
        bool cut = false;
        bool ended = false;  // by a line break, not by the end of the input
        for (auto c = Get(); c; c = Get()) {
            // An LF right after a CR is swallowed, so CR LF ends only one line; any other
            // character clears the flag.
            if (std::exchange(m_skipLineFeed, false) && *c == '\n') {
                continue;
            }
            if (*c == '\n' || *c == '\r') {
                m_skipLineFeed = *c == '\r';
                ended = true;
                break;
            }
            // Characters past kKeptLineLength are dropped, but only a non-blank one marks the line
            // cut, so trailing blanks beyond the limit do not.
            if (kept.size() < kKeptLineLength) {
                kept += *c;
            } else if (kBlanks.find(*c) == std::string_view::npos) {
                cut = true;
            }
        }
        // A last line without a break still counts if it has characters; an empty remainder after
        // the final break is the end of the input.
        if (m_failed || (!ended && kept.empty())) {
            return std::nullopt;
        }
        // The count is taken before blank and # lines are skipped, so the numbers match the file's
        // own lines.
        ++m_lineNumber;
        if (m_lineNumber == 1 && kept.starts_with(kByteOrderMark)) {
            kept.erase(0, kByteOrderMark.size());
        }
        auto text = Trimmed(kept);
        if (!text.empty() && text[0] != '#') {
            return OrderLine{m_lineNumber, std::move(text), cut};
        }
    }
}

std::optional<std::vector<OrderLine>> ReadOrderLines(std::istream& in) {
    LineReader reader(in);
    std::vector<OrderLine> lines;
    while (auto line = reader.Next()) {
        lines.push_back(std::move(*line));
    }
    // On a read failure every line collected so far is dropped, so no caller acts on part of the
    // input.
    if (reader.Failed()) {
        return std::nullopt;
    }
    return lines;
}

std::optional<std::string> EnteredText(const std::string& text, const GameState& state,
                                       bool asWritten) {
    const auto reading = ReadOrderLine(text, state);
    if (!reading.Accepted()) {
        return std::nullopt;
    }
    // Taken as written, the line's own text is kept; otherwise the parsed order is formatted again
    // after AsClicked.
    return asWritten ? text : FormatOrderLine(AsClicked(reading.order), state);
}

ReadOrder OrdersFileReader::Read(const std::string& text, const GameState& state, bool asWritten,
                                 bool standard) {
    using enum ReadOrder::Kind;
    // Once one line looks like the players' notation, every later line is read that way, even one
    // that would not look like it on its own.
    m_players = m_players || LooksLikePlayersLine(text, state);
    if (!m_players) {
        const auto entered = EnteredText(text, state, asWritten);
        return entered ? ReadOrder{kOrder, *entered, {}, 0} : ReadOrder{};
    }
    const auto line = ReadPlayersLine(text, state, m_power);
    if (!line.Accepted()) {
        return {kNotAnOrder, {}, line.refusal, 0};
    }
    m_power = line.order.power;  // a power named before an order starts its list too
    if (line.act == LineAct::kHeader) {
        return {kHeader, {}, {}, 0};
    }
    if (line.act != LineAct::kOrder) {
        return {kNotAnOrder, {}, "not a hold, move, support or convoy", 0};
    }
    // Depending on `standard`, an order for another power's unit is either kForeign with that
    // unit's province or a plain refusal with the same reason.
    if (auto foreign = ForeignUnitReason(line.order, state); !foreign.empty()) {
        return {standard ? kForeign : kNotAnOrder, {}, std::move(foreign), line.order.province};
    }
    const Order order = asWritten ? line.order : AsClicked(line.order);
    return {kOrder, FormatOrderLine(order, state), {}, 0, DetailsOf(order)};
}

}  // namespace envoy::batch
