#pragma once
// The other names players give the provinces: their full names as the help lists them, the
// spellings those names are also written in ("St. Petersburg", "Gulf of Lyons") and the
// three-letter forms other than the map's ("MAO", "Nwg", "Lvp"). Each stands for the map's
// own abbreviation, so a game with the map's names finds it by that.

#include <span>
#include <string>
#include <string_view>

namespace envoy {

struct ProvinceAlias {
    std::string_view name;    // as a key: see NameKey
    std::string_view abbrev;  // the map's abbreviation it stands for
};

std::span<const ProvinceAlias> ProvinceAliases();

// A name as it is compared: lower case, full stops left out, hyphens and runs of blanks as one
// blank ("St. Petersburg" and "st petersburg", "Mid-Atlantic" and "mid atlantic" are one name).
std::string NameKey(std::string_view text);

// The map's abbreviation an alias stands for; empty for a text that is no alias.
std::string_view AbbrevOfAlias(std::string_view text);

}  // namespace envoy
