#include "Platform/Crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Crypto;

TEST(Base64Test, Rfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(ToString(*decoded), plain);
    }
}

TEST(Base64Test, EveryByteValueRoundTripsWithTheWholeAlphabet) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string encoded = Base64::Encode(all);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), all);
}

TEST(Base64Test, OnlyTheCanonicalFormIsAccepted) {
    for (const char* bad : {
             "Zg=",          // length not a multiple of 4
             "Zg",           // padding left out
             "Zg===",        // too much padding
             "Z===",         // a group needs two characters at least
             "====",         //
             "=Zg=",         // padding at the front
             "Zg==Zg==",     // padding in the middle
             "Zm9v\n",       // a line break
             "Zm9vYmFy\r\n", //
             "Zm 9v",        // a blank
             "Zm9-",         // the URL alphabet
             "Zm9_",         //
             "Zh==",         // unused bits set: "Zg==" is the canonical text of "f"
             "Zm9=",         //
             "Zm\x80v",      // not ASCII
         }) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
    EXPECT_FALSE(Base64::Decode(std::string("Zm9\0", 4)).has_value());
}

} // namespace
