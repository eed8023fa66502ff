/*
 * Compares the encoded body, byte for byte, with a table of expected strings. The cases cover an
 * empty list, separators and line breaks inside values, multi-byte UTF-8, empty names and values,
 * and characters that must pass through unchanged.
 */
#include "Platform/Http/FormEncoding.h"

#include <gtest/gtest.h>

namespace {

using Platform::Http::FormEncoding;

TEST(FormEncodingTest, EncodesEveryReservedByteAndKeepsFieldOrder) {
    struct Case {
        std::vector<Platform::Http::HttpField> fields;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"data", R"({"voice":"a b"})"}}, "data=%7B%22voice%22%3A%22a%20b%22%7D"},
        {{{"k", "1+1=2&x"}}, "k=1%2B1%3D2%26x"},
        {{{"k", "caf\xC3\xA9 \xE2\x82\xAC"}}, "k=caf%C3%A9%20%E2%82%AC"},
        {{{"k", ""}, {"", "v"}}, "k=&=v"},
        {{{"safe", "AZaz09-._~"}, {"line", "a\r\nb/%"}}, "safe=AZaz09-._~&line=a%0D%0Ab%2F%25"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormEncoding::Encode(c.fields), c.expected);
}

} // namespace
