/*
 * Tests StringCipher against a vector made elsewhere, against its own output and against damaged
 * input. The enciphered form is Base64 of a 32-byte salt, a 32-byte IV and then whole 32-byte
 * blocks, and the sizes used below follow from that. Decrypt reports failure through an empty
 * optional.
 */
#include "Core/Game/Server/StringCipher.h"

#include "Platform/Crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Crypto::Base64;
using Tamsel::Core::StringCipher;

// The fixture below was enciphered with this phrase, so neither can change without the other.
constexpr std::string_view PassPhrase = "TestCipherPhrase0001";

// Salt 00..1f, IV 40..5f, key from Python's hashlib.pbkdf2_hmac, enciphered by libmcrypt's rijndael-256.
constexpr std::string_view Fixture =
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh9AQUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVpbXF1eX96KmK9JRBMAXuMA15utsJscu/"
    "Y5Z7e4BnrmMZyn9+2M";

// A round trip alone would also pass if Encrypt and Decrypt shared the same mistake; this vector
// would not.
TEST(StringCipherTest, DeciphersAVectorMadeByOtherTools) {
    EXPECT_EQ(StringCipher::Decrypt(Fixture, PassPhrase), "test-signing-secret");
}

TEST(StringCipherTest, EncryptUsesFreshSaltAndIvAndDecryptReadsItBack) {
    // Lengths 31 and 32 lie on both sides of a block boundary; the empty text and bytes above 7F
    // are covered too.
    for (const std::string& text : {std::string(), std::string("secret"), std::string(31, 'x'), std::string(32, 'y'),
                                    std::string("\xC3\xB1\xE2\x82\xAC")}) {
        auto first = StringCipher::Encrypt(text, PassPhrase);
        auto second = StringCipher::Encrypt(text, PassPhrase);
        ASSERT_TRUE(first && second);
        EXPECT_NE(*first, *second);
        auto bytes = Base64::Decode(*first);
        ASSERT_TRUE(bytes.has_value());
        // Padding adds at least one byte: 31 characters fit one block (96 bytes in all), while 32
        // need a second (128).
        EXPECT_EQ(bytes->size(), 64 + (text.size() / 32 + 1) * 32);
        EXPECT_EQ(StringCipher::Decrypt(*first, PassPhrase), text);
        EXPECT_EQ(StringCipher::Decrypt(*second, PassPhrase), text);
    }
}

TEST(StringCipherTest, BadInputIsAnErrorNotACrash) {
    auto bytes = Base64::Decode(Fixture);
    ASSERT_TRUE(bytes.has_value());
    // Encodes the shortened bytes again, so these inputs are valid Base64 and fail by their length
    // alone.
    auto cut = [&](std::size_t n) { return Base64::Encode(Platform::Crypto::ByteView(*bytes).first(n)); };
    for (const std::string& bad : {
             std::string(), std::string("not base64!"), std::string(Fixture) + "\n",
             cut(64),      // salt and IV, no cipher text
             cut(64 + 31), // not a whole block
             cut(90),      //
         })
        EXPECT_FALSE(StringCipher::Decrypt(bad, PassPhrase).has_value()) << bad;
    // The wrong pass phrase does not give the secret (nearly always it fails on the padding).
    EXPECT_NE(StringCipher::Decrypt(Fixture, "TestCipherPhrase0002"), "test-signing-secret");
}

} // namespace
