/*
 * Turns the names players write for provinces into this map's abbreviations through one fixed
 * table of aliases. NameKey reduces a text to the key form the table is written in, and
 * AbbrevOfAlias reduces its input the same way and then searches the table for that key.
 * ProvinceAliases hands out the whole table, for example so that readers and tests can walk it.
 */
#include "game/province_aliases.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace envoy {
namespace {

// The keys are written as NameKey makes them. A three-letter form that is another province's
// abbreviation on this map ("Nor", "Tyr" for the Tyrrhenian Sea) is left out: the map's own
// name wins, and the test of this table holds it so.
constexpr auto kAliases = std::to_array<ProvinceAlias>({
    {"adriatic sea", "Adr"},
    {"adriatic", "Adr"},
    {"aegean sea", "Aeg"},
    {"aegean", "Aeg"},
    {"albania", "Alb"},
    {"ankara", "Ank"},
    {"apulia", "Apu"},
    {"armenia", "Arm"},
    {"baltic sea", "Bal"},
    {"baltic", "Bal"},
    {"barents sea", "Bar"},
    {"belgium", "Bel"},
    {"berlin", "Ber"},
    {"black sea", "Bla"},
    {"bohemia", "Boh"},
    {"gulf of bothnia", "Bot"},
    {"gob", "Bot"},
    {"brest", "Bre"},
    {"budapest", "Bud"},
    {"bulgaria", "Bul"},
    {"burgundy", "Bur"},
    {"clyde", "Cly"},
    {"constantinople", "Con"},
    {"denmark", "Den"},
    {"eastern mediterranean", "Eas"},
    {"eastern mediterranean sea", "Eas"},
    {"ems", "Eas"},
    {"emed", "Eas"},
    {"edinburgh", "Edi"},
    {"english channel", "Eng"},
    {"finland", "Fin"},
    {"galicia", "Gal"},
    {"gascony", "Gas"},
    {"gulf of lyon", "GoL"},
    {"gulf of lyons", "GoL"},
    {"lyo", "GoL"},
    {"greece", "Gre"},
    {"heligoland bight", "Hel"},
    {"heligoland", "Hel"},
    {"holland", "Hol"},
    {"ionian sea", "Ion"},
    {"ionian", "Ion"},
    {"irish sea", "Iri"},
    {"kiel", "Kie"},
    {"liverpool", "Liv"},
    {"lvp", "Liv"},
    {"london", "Lon"},
    {"livonia", "Lvn"},
    {"lvo", "Lvn"},
    {"marseilles", "Mar"},
    {"marseille", "Mar"},
    {"mid atlantic", "MAt"},
    {"mid atlantic ocean", "MAt"},
    {"mao", "MAt"},
    {"mid", "MAt"},
    {"moscow", "Mos"},
    {"munich", "Mun"},
    {"north africa", "NAf"},
    {"naples", "Nap"},
    {"north atlantic", "NAt"},
    {"north atlantic ocean", "NAt"},
    {"nao", "NAt"},
    {"norwegian sea", "Nrg"},
    {"nwg", "Nrg"},
    {"north sea", "Nth"},
    {"norway", "Nwy"},
    {"nor", "Nwy"},
    {"paris", "Par"},
    {"picardy", "Pic"},
    {"piedmont", "Pie"},
    {"portugal", "Por"},
    {"prussia", "Pru"},
    {"rome", "Rom"},
    {"ruhr", "Ruh"},
    {"rumania", "Rum"},
    {"romania", "Rum"},
    {"serbia", "Ser"},
    {"sevastopol", "Sev"},
    {"silesia", "Sil"},
    {"skagerrak", "Ska"},
    {"smyrna", "Smy"},
    {"spain", "Spa"},
    {"st petersburg", "StP"},
    {"saint petersburg", "StP"},
    {"sweden", "Swe"},
    {"syria", "Syr"},
    {"trieste", "Tri"},
    {"tunis", "Tun"},
    {"tunisia", "Tun"},
    {"tuscany", "Tus"},
    {"tyrrhenian sea", "Tyn"},
    {"tyrrhenian", "Tyn"},
    {"tys", "Tyn"},
    {"tyrolia", "Tyr"},
    {"tyrol", "Tyr"},
    {"tyl", "Tyr"},
    {"ukraine", "Ukr"},
    {"venice", "Ven"},
    {"vienna", "Vie"},
    {"wales", "Wal"},
    {"warsaw", "War"},
    {"western mediterranean", "Wes"},
    {"western mediterranean sea", "Wes"},
    {"wms", "Wes"},
    {"wmed", "Wes"},
    {"yorkshire", "Yor"},
    {"york", "Yor"},
    {"channel", "Eng"},
    {"helgoland", "Hel"},
    {"skagerak", "Ska"},
    {"bothnia", "Bot"},
    {"lyon", "GoL"},
});

}  // namespace

// The table itself, in the order it is written, with its keys already in NameKey form.
std::span<const ProvinceAlias> ProvinceAliases() {
    return kAliases;
}

// Gives the form every alias key is written in, so that "St. Petersburg", "st petersburg" and
// "ST_PETERSBURG" all match one entry.
std::string NameKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        // Dots are dropped without leaving a space, so "St." turns into "st".
        if (c == '.') {
            continue;
        }
        // Each run of hyphens, underscores or white space becomes one space, and none is added at
        // the start. For example, "Mid--Atlantic" becomes "mid atlantic".
        if (c == '-' || c == '_' || std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (!key.empty() && key.back() != ' ') {
                key += ' ';
            }
            continue;
        }
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A run at the end has already left one space behind, and this removes it. For example, "Paris
    // " becomes "paris", and input made only of separators gives an empty key.
    if (!key.empty() && key.back() == ' ') {
        key.pop_back();
    }
    return key;
}

// Returns an empty view when the text is no alias. Map abbreviations such as "Nth" are not in the
// table, so callers must test those against the map themselves.
std::string_view AbbrevOfAlias(std::string_view text) {
    const std::string key = NameKey(text);
    // A linear search that returns the first entry whose key matches. With duplicate keys, the one
    // earlier in the table would win.
    const auto it = std::ranges::find(kAliases, std::string_view(key), &ProvinceAlias::name);
    return it == kAliases.end() ? std::string_view() : it->abbrev;
}

}  // namespace envoy
