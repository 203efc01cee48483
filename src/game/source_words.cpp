/*
 * Splits data-file lines into blank-separated words and reads whole words as integers.
 */
#include "game/source_words.h"

#include <charconv>
#include <sstream>

namespace envoy {

std::vector<std::string> SourceWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    // Only the first word is checked, so a '#' later on the line stays a word.
    if (!words.empty() && words.front().front() == '#') {
        words.clear();
    }
    return words;
}

std::optional<int> SourceInt(const std::string& word) {
    int value = 0;
    const auto* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // A leading '+', or trailing text as in "12a", gives nothing.
    if (error != std::errc() || stop != end || word.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace envoy
