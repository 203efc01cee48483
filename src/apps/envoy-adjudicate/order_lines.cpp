#include "order_lines.h"

namespace envoy::batch {
namespace {

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

bool NamesProvince(const std::string& text, std::size_t at, const GameState& state) {
    return state.FindProvince(text.substr(at, 3)) != 0;
}

}  // namespace

std::vector<OrderLine> ReadOrderLines(std::istream& in) {
    std::vector<OrderLine> lines;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto text = Trimmed(line);
        if (!text.empty() && text[0] != '#') {
            lines.push_back({number, std::move(text)});
        }
    }
    return lines;
}

bool IsEnterable(const std::string& text, const GameState& state) {
    const auto size = text.size();
    if ((size != 5 && size != 9 && size != 11 && size != 15) || text[3] != ' ' ||
        !NamesProvince(text, 0, state)) {
        return false;
    }
    if (size == 5) {
        return text[4] == 'H';
    }
    if (size == 9) {
        return text.compare(3, 3, " - ") == 0 && NamesProvince(text, 6, state);
    }
    // Supports and convoys: " S " or " C ", the second unit, then " H" or " - " and a place.
    if ((text[4] != 'S' && text[4] != 'C') || text[5] != ' ' || !NamesProvince(text, 6, state)) {
        return false;
    }
    if (size == 11) {
        return text.compare(9, 2, " H") == 0;
    }
    return text.compare(9, 3, " - ") == 0 && NamesProvince(text, 12, state);
}

}  // namespace envoy::batch
