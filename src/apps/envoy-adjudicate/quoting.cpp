/*
 * Makes a text fit to show in a message by walking it one UTF-8 character at a time. Next decodes
 * the character at a position, using LeadOf for the sequence length and the allowed range of its
 * second byte, and reports a stray byte as an invalid one-byte character. Quote copies printable
 * characters unchanged and writes the others as escapes built with Hex.
 */
#include "quoting.h"

#include <cstdint>

namespace envoy::batch {
namespace {

struct Character {
    std::size_t length = 1;  // bytes of the text it takes
    std::uint32_t codePoint = 0;
    bool valid = false;  // a character of UTF-8 rather than a stray byte
};

// The length of a UTF-8 sequence from its first byte and the range its second byte must lie
// in (which rules out overlong forms, surrogates and code points beyond U+10FFFF).
struct Lead {
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};

// Continuation bytes and the lead bytes that cannot start a valid sequence fall through to length
// 0.
Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

Character Next(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) {
        return {1, first, true};
    }
    const Lead lead = LeadOf(first);
    // A byte that cannot lead, or a sequence cut off by the end of the text, yields the first byte
    // alone as invalid, so decoding resumes at the very next byte.
    if (lead.length == 0 || at + lead.length > text.size()) {
        return {1, first, false};
    }
    // Keeps only the lead byte's payload bits: for a 2-byte lead, 0x7F >> 2 = 0x1F keeps five
    // bits, and bytes 0xC3 0xA9 give 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t codePoint = first & (0x7F >> lead.length);
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        // Only the second byte has a narrowed range; every later byte need only be a continuation
        // byte.
        const bool fits = i == 1 ? byte >= lead.secondLow && byte <= lead.secondHigh
                                 : byte >= 0x80 && byte <= 0xBF;
        if (!fits) {
            return {1, first, false};
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {lead.length, codePoint, true};
}

std::string Hex(std::uint32_t value, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex(static_cast<std::size_t>(digits), '0');
    // Fills from the last digit leftward, four bits at a time, so Hex(0x1b, 2) is "1b"; a wider
    // value keeps only its low digits.
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        hex[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return hex;
}

}  // namespace

std::string Quote(std::string_view text, bool cut) {
    std::string quoted;
    std::size_t at = 0;
    // Counts characters, not bytes, so a multi-byte character or an escape uses up one of the
    // kQuotedLength places.
    for (std::size_t shown = 0; at < text.size() && shown < kQuotedLength; ++shown) {
        const Character c = Next(text, at);
        if (!c.valid) {
            // For an invalid character the code point holds the raw byte, so it prints as two hex
            // digits.
            quoted += "\\x" + Hex(c.codePoint, 2);
        } else if (c.codePoint == '\\') {
            quoted += "\\\\";
        } else if (c.codePoint < 0x20 || c.codePoint == 0x7F) {
            quoted += "\\x" + Hex(c.codePoint, 2);
        } else if (c.codePoint >= 0x80 && c.codePoint <= 0x9F) {
            quoted += "\\u" + Hex(c.codePoint, 4);
        } else {
            quoted.append(text.substr(at, c.length));
        }
        at += c.length;
    }
    // The "..." appears both when characters were left unshown and when the reader had already cut
    // the line.
    if (at < text.size() || cut) {
        quoted += "...";
    }
    return quoted;
}

}  // namespace envoy::batch
