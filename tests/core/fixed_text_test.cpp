#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "game/fixed_text.h"

namespace envoy {
namespace {

using Text = FixedText<4>;

// Equal texts must be equal bytes, whatever the text held before: the game state is compared
// and copied as the bytes it is.
TEST(FixedText, KeepsTheTextAndZerosBehindIt) {
    struct Case {
        const char* name;
        std::string_view before;
        std::string_view assigned;
        std::string_view kept;
    };
    const Case cases[] = {
        {"shorter after longer", "Long", "Ab", "Ab"},
        {"empty", "Vie", "", ""},
        {"a full array", "", "Cons", "Cons"},
        {"longer than the array keeps its first four", "", "Vienna", "Vien"},
        {"a NUL inside is part of the text", "Vie", std::string_view("A\0b", 3),
         std::string_view("A\0b", 3)},
    };
    for (const auto& c : cases) {
        Text text(c.before);
        text = c.assigned;
        const Text fresh(c.kept);
        EXPECT_EQ(text.view(), c.kept) << c.name;
        EXPECT_EQ(text, fresh) << c.name;
        EXPECT_EQ(std::memcmp(&text, &fresh, sizeof(Text)), 0) << c.name;
        EXPECT_EQ(std::strlen(text.c_str()), c.kept.substr(0, c.kept.find('\0')).size()) << c.name;
    }
}

}  // namespace
}  // namespace envoy
