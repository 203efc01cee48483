/*
 * Reads and writes orders in the notation players type, such as "F Stp/sc - Bot" or "England:
 * Build F Lon". A line becomes tokens, each with a lower-case key and its written text. A Reader
 * takes these from the left: a power, then a waive, build or disband word, then a unit and what it
 * does, keeping the first refusal it meets. Province names are tried against the game's
 * abbreviations, then the alias table, up to four words at once. The Format functions go the other
 * way, taking a unit's type from the board when the order leaves it out.
 */
#include "game/players_notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/province_aliases.h"

namespace envoy {
namespace {

// Names of several words ("Eastern Mediterranean Sea") are matched as a whole, the longest first.
constexpr std::size_t kLongestName = 4;
// Each of these characters is a token by itself and ends a word. The dash is left out because a
// hyphen may belong to a name.
constexpr std::string_view kPunctuation = ":;,/()";

struct Token {
    std::string key;   // as NameKey makes it: lower case, no full stops
    std::string text;  // as written, for messages
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, key) != words.end();
}

// A power with an empty name is skipped, so the empty key of an ended reader never names a power.
int PowerNamed(std::string_view key, const GameState& game) {
    for (int p = 1; p <= kPowerCount; ++p) {
        if (!game.m_powers[p].name.empty() && Lower(game.m_powers[p].name) == key) {
            return p;
        }
    }
    return 0;
}

// The game's abbreviations are tried first, with NameKey applied on both sides. Only then is the
// alias table tried; an alias gives an abbreviation, which FindProvince turns into a number.
int ProvinceNamed(std::string_view text, const GameState& game) {
    const std::string key = NameKey(text);
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (NameKey(game.m_provinces[p].abbrev) == key) {
            return p;
        }
    }
    const auto abbrev = AbbrevOfAlias(key);
    return abbrev.empty() ? 0 : game.FindProvince(abbrev);
}

// A move's dash and the single punctuation tokens are not words; a longer key containing such a
// character still is.
bool IsWord(std::string_view key) {
    return key != "-" && (key.size() != 1 || kPunctuation.find(key[0]) == std::string_view::npos);
}

void AddWord(std::vector<Token>& tokens, std::string_view word) {
    std::string key = NameKey(word);
    if (!key.empty()) {
        tokens.push_back({std::move(key), std::string(word)});
    }
}

// A run of letters with hyphens in it is one name when it is one ("Mid-Atlantic"), else the
// hyphens are moves ("Par-Bur", "Par->Bur").
void AddChunk(std::vector<Token>& tokens, std::string_view chunk, const GameState& game) {
    // A chunk naming one province stays one token, unless it holds "->", which is always an arrow.
    // "Par-Bur" names none, so the loop cuts it into "Par", "-" and "Bur".
    if (chunk.find("->") == std::string_view::npos && ProvinceNamed(chunk, game) != 0) {
        AddWord(tokens, chunk);
        return;
    }
    while (!chunk.empty()) {
        const auto dash = chunk.find('-');
        // AddWord drops a piece whose key comes out empty, as before a leading dash.
        AddWord(tokens, chunk.substr(0, dash));
        if (dash == std::string_view::npos) {
            break;
        }
        const bool arrow = dash + 1 < chunk.size() && chunk[dash + 1] == '>';
        tokens.push_back({"-", std::string(chunk.substr(dash, arrow ? 2 : 1))});
        chunk.remove_prefix(dash + (arrow ? 2 : 1));
    }
}

// Whitespace separates tokens and is dropped. Each punctuation character becomes a token whose key
// and text are itself, and each run between them is a chunk for AddChunk.
std::vector<Token> Tokens(std::string_view line, const GameState& game) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (kPunctuation.find(c) != std::string_view::npos) {
            tokens.push_back({std::string(1, c), std::string(1, c)});
            ++i;
        } else {
            const auto end =
                std::find_if(line.begin() + static_cast<std::ptrdiff_t>(i), line.end(), [](char d) {
                    return std::isspace(static_cast<unsigned char>(d)) != 0 ||
                           kPunctuation.find(d) != std::string_view::npos;
                });
            const auto length = static_cast<std::size_t>(end - line.begin()) - i;
            AddChunk(tokens, line.substr(i, length), game);
            i += length;
        }
    }
    return tokens;
}

// The words of one line read from the left; the first refusal stops the reading.
class Reader {
public:
    Reader(std::vector<Token> tokens, const GameState& game)
        : m_tokens(std::move(tokens)), m_game(game) {}

    bool AtEnd() const { return m_at >= m_tokens.size(); }
    const std::string& Key() const {
        // An ended reader gives an empty key, so the tests that follow fail instead of reading
        // past the tokens.
        static const std::string kNone;
        return AtEnd() ? kNone : m_tokens[m_at].key;
    }
    bool Take(std::initializer_list<std::string_view> words) {
        if (!AtEnd() && IsAnyOf(Key(), words)) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Takes both tokens or neither: "north coast" is taken whole, while "north" before anything
    // else leaves the position unchanged.
    bool TakeTwo(std::string_view first, std::initializer_list<std::string_view> second) {
        if (m_at + 1 < m_tokens.size() && m_tokens[m_at].key == first &&
            IsAnyOf(m_tokens[m_at + 1].key, second)) {
            m_at += 2;
            return true;
        }
        return false;
    }
    bool TakeMoveWord() { return Take({"-", "to"}); }
    bool TakeHoldWord() { return Take({"h", "hold", "holds", "stand", "stands"}); }
    // The rest of the line as written, for messages.
    std::string Rest() const {
        std::string rest;
        for (auto i = m_at; i < m_tokens.size(); ++i) {
            rest += (rest.empty() ? "" : " ") + m_tokens[i].text;
        }
        return rest;
    }

    int UnitType() {
        if (Take({"a", "army"})) {
            return kArmy;
        }
        return Take({"f", "fleet"}) ? kFleet : kNoUnit;
    }
    // The province named from here, the longest name first; 0 after a refusal.
    int Province(std::string& refusal) {
        // A name is made of words alone: a move's dash or a coast's slash ends it.
        std::size_t available = 0;
        // Counts how many tokens from here could form a name: at most kLongestName, stopping at a
        // dash, slash or other punctuation. For "Eastern Mediterranean Sea -", three words are
        // available, and the three-word name is tried before two words and one.
        while (m_at + available < m_tokens.size() && available < kLongestName &&
               IsWord(m_tokens[m_at + available].key)) {
            ++available;
        }
        for (auto words = available; words > 0; --words) {
            std::string name;
            for (std::size_t i = 0; i < words; ++i) {
                name += (i == 0 ? "" : " ") + m_tokens[m_at + i].key;
            }
            if (const int p = ProvinceNamed(name, m_game); p != 0) {
                m_at += words;
                return p;
            }
        }
        // The refusal quotes the first token as written, not the longest run tried.
        refusal = AtEnd() ? "ends where a province should be named"
                          : "names no province: " + m_tokens[m_at].text;
        return 0;
    }
    Coast CoastWord() {
        if (Take({"nc"}) || TakeTwo("north", {"coast"})) {
            return Coast::kNorth;
        }
        if (Take({"sc"}) || TakeTwo("south", {"coast"})) {
            return Coast::kSouth;
        }
        if (Take({"ec"}) || TakeTwo("east", {"coast"})) {
            return Coast::kEast;
        }
        return Coast::kNone;
    }
    // "/nc", "(nc)", " nc", " north coast"; kNone when no coast is named.
    Coast CoastOf(int province, std::string& refusal) {
        const auto start = m_at;
        const bool slash = Take({"/"});
        const bool bracket = !slash && Take({"("});
        Coast coast = CoastWord();
        // After a slash or bracket, a single letter or a bare word will do: "/n" and "(north)"
        // name the north coast. Without one, only "nc" or "north coast" does.
        if (coast == Coast::kNone && (slash || bracket)) {
            coast = Take({"n", "north"})   ? Coast::kNorth
                    : Take({"s", "south"}) ? Coast::kSouth
                    : Take({"e", "east"})  ? Coast::kEast
                                           : Coast::kNone;
        }
        // An unclosed bracket, or no coast after a slash or bracket, is refused. A province simply
        // followed by no coast word is not, and the position goes back to where it started.
        if (coast == Coast::kNone || (bracket && !Take({")"}))) {
            if (slash || bracket) {
                refusal = "does not name a coast of " + m_game.m_provinces[province].abbrev;
            }
            m_at = start;
            return Coast::kNone;
        }
        // A coast the province lacks is still returned, with a refusal that stops the reading, for
        // example "<abbrev> has no north coast".
        if (!HasCoast(province, coast)) {
            refusal = m_game.m_provinces[province].abbrev + " has no " +
                      std::string(CoastName(coast)) + " coast";
        }
        return coast;
    }

private:
    std::vector<Token> m_tokens;
    const GameState& m_game;
    std::size_t m_at = 0;
};

// A unit: its type if written, its province and the coast written for it.
bool ReadUnit(Reader& in, int& type, int& province, Coast& coast, std::string& refusal) {
    type = in.UnitType();
    province = in.Province(refusal);
    if (province != 0) {
        coast = in.CoastOf(province, refusal);
    }
    return refusal.empty();
}

bool ReadTarget(Reader& in, Order& order, std::string& refusal) {
    order.target = in.Province(refusal);
    if (order.target != 0) {
        order.targetCoast = in.CoastOf(order.target, refusal);
    }
    return refusal.empty();
}

// What the unit does, after its province: hold, move, support, convoy, retreat, disband, build.
void ReadWhatItDoes(Reader& in, PlayersLine& line, std::string& refusal) {
    Order& order = line.order;
    if (in.AtEnd()) {
        refusal = "says nothing for the unit to do";
    } else if (in.TakeHoldWord()) {
        order.kind = OrderKind::kHold;
    } else if (in.TakeMoveWord()) {
        order.kind = OrderKind::kMove;
        if (ReadTarget(in, order, refusal)) {
            // "via convoy" or "by convoy" after the target sets viaConvoy; anything else is left
            // for the check on what follows the order.
            order.viaConvoy = in.TakeTwo("via", {"convoy"}) || in.TakeTwo("by", {"convoy"});
        }
    } else if (in.Take({"r", "retreat", "retreats"})) {
        line.act = LineAct::kRetreat;
        order.kind = OrderKind::kMove;
        // The move word is optional here: "A Par R Bur" and "A Par R - Bur" both read.
        in.TakeMoveWord();
        ReadTarget(in, order, refusal);
    } else if (in.Take({"d", "disband", "disbands"})) {
        line.act = LineAct::kDisband;
    } else if (in.Take({"b", "build", "builds"})) {
        line.act = LineAct::kBuild;
        order.targetCoast = order.coast;
    } else if (const bool convoy = in.Take({"c", "convoy", "convoys"});
               convoy || in.Take({"s", "support", "supports"})) {
        order.kind = convoy ? OrderKind::kConvoy : OrderKind::kSupport;
        Coast ignored = Coast::kNone;
        // The other unit's coast is read so that a written one is used up, then dropped. Without a
        // move word, an optional hold word is taken: "S A Vie" and "S A Vie H" both support a
        // hold.
        if (ReadUnit(in, order.subjectType, order.subject, ignored, refusal) && in.TakeMoveWord()) {
            order.subjectMoves = true;
            ReadTarget(in, order, refusal);
        } else {
            in.TakeHoldWord();
        }
    } else {
        refusal = "says no hold, move, support, convoy, retreat, build or disband: " + in.Rest();
    }
}

}  // namespace

std::string_view CoastName(Coast coast) {
    switch (coast) {
        case Coast::kNorth:
            return "north";
        case Coast::kEast:
            return "east";
        case Coast::kSouth:
            return "south";
        case Coast::kNone:
            break;
    }
    return {};
}

// Only the three provinces with two coasts have any; any other pair gives false, and
// FormatProvince then leaves the coast out.
bool HasCoast(int province, Coast coast) {
    switch (province) {
        case kSaintPetersburg:
        case kSpain:
            return coast == Coast::kNorth || coast == Coast::kSouth;
        case kBulgaria:
            return coast == Coast::kEast || coast == Coast::kSouth;
        default:
            return false;
    }
}

namespace {

// The line after its power: a waive, a build or disband with its word first, or a unit and
// what it does.
void ReadBody(Reader& in, PlayersLine& line, std::string& refusal) {
    Order& order = line.order;
    // A waive is checked before a build word, so "build waived" is not read as a build whose unit
    // is named "waived".
    if (in.Take({"waive", "waives", "waived"}) || in.TakeTwo("no", {"build", "builds"}) ||
        in.TakeTwo("build", {"waived"})) {
        line.act = LineAct::kWaive;
        return;
    }
    // With the act word first, the unit ends the line: "Build F Lon/nc" is a build whose coast
    // becomes targetCoast, where FormatPlayersLine writes it from.
    const bool build = in.Take({"build", "builds"});
    const bool disband = !build && in.Take({"disband", "disbands"});
    if (!ReadUnit(in, order.unitType, order.province, order.coast, refusal)) {
        return;
    }
    if (build || disband) {
        line.act = build ? LineAct::kBuild : LineAct::kDisband;
        order.targetCoast = build ? order.coast : Coast::kNone;
        return;
    }
    ReadWhatItDoes(in, line, refusal);
}

}  // namespace

PlayersLine ReadPlayersLine(std::string_view text, const GameState& game, int power) {
    Reader in(Tokens(text, game), game);
    PlayersLine line;
    std::string refusal;
    // A first token naming a power replaces the power passed in and may be followed by a colon;
    // with nothing after, the line is a header such as "England:".
    if (const int named = PowerNamed(in.Key(), game); named != 0) {
        in.Take({in.Key()});
        in.Take({":"});
        power = named;
        if (in.AtEnd()) {
            line.act = LineAct::kHeader;
        }
    } else if (in.AtEnd()) {
        refusal = "says nothing";
    }
    line.order.power = power;
    if (refusal.empty() && line.act != LineAct::kHeader) {
        ReadBody(in, line, refusal);
    }
    // Whatever body was read, leftover tokens refuse the line, so "A Par H now" is not taken as a
    // hold.
    if (refusal.empty() && !in.AtEnd()) {
        refusal = "goes on after the order: " + in.Rest();
    }
    line.refusal = std::move(refusal);
    return line;
}

std::string FormatProvince(int province, Coast coast, const GameState& game) {
    if (province < 1 || province > kProvinceCount) {
        return {};
    }
    std::string text = game.m_provinces[province].abbrev.str();
    if (HasCoast(province, coast)) {
        // The coast is written as its first letter and "c": north gives "/nc", south "/sc" and
        // east "/ec".
        text += "/" + std::string(1, CoastName(coast)[0]) + "c";
    }
    return text;
}

namespace {

// A unit's type letter is the order's, else that of the unit standing there.
std::string UnitText(int type, int province, Coast coast, const GameState& game) {
    // The board's unit at the province supplies the type when the order has none; if neither knows
    // it, no letter is written.
    if (type == kNoUnit && province >= 1 && province <= kProvinceCount) {
        type = game.m_provinces[province].unitType;
    }
    const std::string_view letter = type == kArmy ? "A " : type == kFleet ? "F " : "";
    return std::string(letter) + FormatProvince(province, coast, game);
}

}  // namespace

std::string FormatPlayersOrder(const Order& order, const GameState& game) {
    std::string text = UnitText(order.unitType, order.province, order.coast, game);
    switch (order.kind) {
        case OrderKind::kHold:
            return text + " H";
        case OrderKind::kMove:
            text += " - " + FormatProvince(order.target, order.targetCoast, game);
            return order.viaConvoy ? text + " via convoy" : text;
        case OrderKind::kSupport:
        case OrderKind::kConvoy:
            text += order.kind == OrderKind::kSupport ? " S " : " C ";
            text += UnitText(order.subjectType, order.subject, Coast::kNone, game);
            if (order.subjectMoves) {
                text += " - " + FormatProvince(order.target, order.targetCoast, game);
            }
            return text;
    }
    return text;
}

std::string FormatPlayersLine(const PlayersLine& line, const GameState& game) {
    const Order& order = line.order;
    switch (line.act) {
        case LineAct::kOrder:
            return FormatPlayersOrder(order, game);
        case LineAct::kRetreat:
            return UnitText(order.unitType, order.province, order.coast, game) + " R " +
                   FormatProvince(order.target, order.targetCoast, game);
        case LineAct::kDisband:
            return "Disband " + UnitText(order.unitType, order.province, order.coast, game);
        case LineAct::kBuild:
            return "Build " + UnitText(order.unitType, order.province, order.targetCoast, game);
        case LineAct::kWaive:
            return "Waive";
        case LineAct::kHeader:
            return FormatPowerHeader(order.power, game);
    }
    return {};
}

std::string FormatPowerHeader(int power, const GameState& game) {
    return power >= 1 && power <= kPowerCount ? game.m_powers[power].name + ":" : std::string();
}

// Tests the first token alone: a power's name, or a word that a unit, build, disband or waive line
// can begin with ("no" for "no build"). Nothing after it is checked.
bool LooksLikePlayersLine(std::string_view text, const GameState& game) {
    const auto tokens = Tokens(text, game);
    if (tokens.empty()) {
        return false;
    }
    const auto& first = tokens.front().key;
    return PowerNamed(first, game) != 0 ||
           IsAnyOf(first, {"a", "f", "army", "fleet", "build", "builds", "disband", "disbands",
                           "waive", "waives", "no"});
}

}  // namespace envoy
