/*
 * Runs a table of patterns through FillPlaceholders and compares each result whole, then checks
 * one upper-casing.
 */
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlaceholdersTest, FillsEachPlaceholderLiterallyInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    // The value "{1}" beside "x" shows the single pass: scanning inserted text again would turn it
    // into "x".
    const std::vector<Case> cases = {
        {"PROFIT_{0}", {"TRAFFIC"}, "PROFIT_TRAFFIC"},
        {"LESS_{0}_{1}", {"PARALEGAL", "TRAFFIC"}, "LESS_PARALEGAL_TRAFFIC"},
        {"{0}-{0}", {"A"}, "A-A"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"no value for {1}", {"a"}, "no value for {1}"},
        {"a value holding a placeholder stays: {0}", {"{1}", "x"}, "a value holding a placeholder stays: {1}"},
        {"%s %n {x} {} {0", {"v"}, "%s %n {x} {} {0"},
        {"{00}", {"zero"}, "zero"},
    };
    for (const Case& c : cases) {
        std::string filled;
        // The length of an initializer list is fixed where it is written, hence one call for each
        // count. A case needs one or two values, since the other branch reads both values[0] and
        // values[1].
        if (c.values.size() == 1)
            filled = Platform::FillPlaceholders(c.pattern, {c.values[0]});
        else
            filled = Platform::FillPlaceholders(c.pattern, {c.values[0], c.values[1]});
        EXPECT_EQ(filled, c.expected) << c.pattern;
    }
    EXPECT_EQ(Platform::ToUpperAscii("money_Ä1"), "MONEY_Ä1");
}

} // namespace
