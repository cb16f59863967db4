/*
 * Checks that JsonRead refuses text nested deeper than a given limit, and malformed text, both
 * through parse, which throws, and through tryParse, which returns an empty optional.
 */
#include "flx/util/JsonRead.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Levels alternate between object and array: depth 3 gives {"k":[{"k":0}]}. The closers run from
// the innermost level outwards so that each matches its opener.
std::string nested(int depth, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"k\":";
    text += inner.empty() ? "0" : inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
    return text;
}

}  // namespace

TEST(JsonRead, DepthLimitCountsOnlyTheDocumentsOwnNesting) {
    struct Case {
        const char* name;
        std::string text;
        int maxDepth;
        bool accepted;
    };
    const std::string brackets(500, '[');
    // In the escaped backslash case the string ends right after the backslash pair, so the [0]
    // behind it counts: 62 + 2 = 64 levels, one over 63.
    const Case cases[] = {
        {"at the limit", nested(64), 64, true},
        {"one over the limit", nested(65), 64, false},
        {"far over, unclosed", std::string(100000, '['), 64, false},
        {"brackets inside a string", nested(64, "\"" + brackets + "{{{\""), 64, true},
        {"escaped quote inside a string", nested(64, "\"\\\"" + brackets + "\""), 64, true},
        {"escaped backslash ends the string", nested(62, "[\"\\\\\",[0]]"), 63, false},
        {"siblings do not add up", "[[[],[],[]],[[]],{\"a\":[],\"b\":{}}]", 3, true},
        {"a small limit", nested(4), 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flx::JsonRead::tryParse(c.text, c.maxDepth).has_value(), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_THROW(flx::JsonRead::parse(c.text, c.maxDepth), std::runtime_error) << c.name;
        }
    }
}

TEST(JsonRead, ParseErrorsAreRuntimeErrors) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x"}) {
        EXPECT_THROW(flx::JsonRead::parse(text), std::runtime_error) << text;
        EXPECT_FALSE(flx::JsonRead::tryParse(text)) << text;
    }
}
