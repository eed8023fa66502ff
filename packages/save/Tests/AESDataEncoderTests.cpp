/*
 * Checks the save cipher in two ways: against itself and fixed values, and against outside tools.
 * The first tests pin the exact key, IV and cipher text, then cover round trips, other pairs and
 * damaged input. The tool tests derive the same key with openssl and Python and exchange files
 * with openssl, and are skipped where a tool is absent.
 */
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"

#include "packages/save/Tests/OpensslSaveKey.h"
#include "Platform/Crypto/Hex.h"

#include "Platform/Testing/Shell.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Crypto::AsBytes;
using Platform::Crypto::Bytes;
using Platform::Crypto::Hex;
using Platform::Testing::Shell;
using Tamsel::Save::AESDataEncoder;

// The tests' own pair; the game's pair lives in the settings file.
constexpr std::string_view TestPassPhrase = "TestPassPhrase000001";
constexpr std::string_view TestSalt = "testsaltx";
// These 27 bytes are padded with five bytes of 0x05 to 32, two cipher blocks; the damaged-padding
// test relies on that.
constexpr std::string_view Plain = "{\"timestamp\":5,\"version\":2}";

// The values are fixed because saves already on disk depend on them: a change in iterations,
// hashing or byte order would still round-trip but fail here.
TEST(AESDataEncoderTest, KnownKeyIvAndCipherText) {
    auto material = AESDataEncoder::DeriveKey(TestPassPhrase, TestSalt);
    ASSERT_TRUE(material.has_value());
    EXPECT_EQ(Hex::Encode(material->key), "011c92fa69dd1f8034e0e9ee7f8cb2f41ea824e48805bfc7ab3ada951390c16a");
    EXPECT_EQ(Hex::Encode(material->iv), "60cee6bc1e90f30a24dd192aba19105f");

    const AESDataEncoder encoder(TestPassPhrase, TestSalt);
    auto cipher = encoder.EncodeData(Plain);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Hex::Encode(*cipher), "6680bbd41e843bef4799d462e9dd180dcf565e57eb2ec89a3e98390bd68a35e6");
    EXPECT_EQ(encoder.DecodeData(*cipher), std::string(Plain));
}

TEST(AESDataEncoderTest, RoundTripsAndNeedsTheSamePair) {
    const AESDataEncoder encoder(TestPassPhrase, TestSalt);
    // The lengths 0, 27 and 5002 encrypt to 16, 32 and 5008 bytes. Even an empty text gets a full
    // block of padding.
    for (const std::string& text : {std::string(), std::string(Plain), std::string(5000, 'x') + "\xC3\xB1"}) {
        auto cipher = encoder.EncodeData(text);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size() % 16, 0u);
        EXPECT_EQ(encoder.DecodeData(*cipher), text);
    }
    auto cipher = encoder.EncodeData(Plain);
    ASSERT_TRUE(cipher.has_value());
    const AESDataEncoder otherSalt(TestPassPhrase, "testsalty");
    const AESDataEncoder otherPhrase("TestPassPhrase000002", TestSalt);
    // Compares texts instead of expecting nullopt, because a wrong key can by chance yield valid
    // padding and so return noise.
    EXPECT_NE(otherSalt.DecodeData(*cipher), std::string(Plain));
    EXPECT_NE(otherPhrase.DecodeData(*cipher), std::string(Plain));
}

TEST(AESDataEncoderTest, BytesItDidNotWriteAreErrors) {
    const AESDataEncoder encoder(TestPassPhrase, TestSalt);
    auto cipher = encoder.EncodeData(Plain);
    ASSERT_TRUE(cipher.has_value());
    Bytes badPadding = *cipher;
    // In CBC a changed bit in one cipher block flips the same bit in the next plain block, so byte
    // 15 reaches byte 31, the last one. Padding bytes run from 1 to 16, so 0 must be refused.
    badPadding[15] ^= 0x05; // the last plain byte, padding 0x05, becomes 0x00
    // The sizes are 0, 15, 31 and 32: no block at all, two broken lengths, and a whole length with
    // bad padding.
    for (const Bytes& bytes : {Bytes{}, Bytes(15, 1), Bytes(cipher->begin(), cipher->end() - 1), badPadding})
        EXPECT_FALSE(encoder.DecodeData(bytes).has_value()) << bytes.size();
    // A plain JSON file is no cipher text.
    EXPECT_FALSE(encoder.DecodeData(AsBytes(Plain)).has_value());
}

// The openssl command line and Python's hashlib, apart from our code, read what we wrote.
class AESDataEncoderToolsTest : public ::testing::Test {
protected:
    // A failed command marks the test as failed but returns an empty string, so the test runs on
    // to its comparisons.
    std::string Run(const std::string& command) {
        auto out = Shell::Run(command);
        EXPECT_TRUE(out.has_value()) << command;
        return out.value_or("");
    }

    Platform::Testing::TemporaryFolder folder{"brovan_aes"};
};

TEST_F(AESDataEncoderToolsTest, OpensslDecryptsOurFileAndWeDecryptItsFile) {
    const auto keyAndIv = Tamsel::Save::Tests::OpensslSaveKey(TestPassPhrase, TestSalt);
    if (!keyAndIv) GTEST_SKIP() << "no openssl or xxd";
    auto material = AESDataEncoder::DeriveKey(TestPassPhrase, TestSalt);
    ASSERT_TRUE(material.has_value());
    EXPECT_EQ(keyAndIv->first + keyAndIv->second, Hex::Encode(material->key) + Hex::Encode(material->iv));

    const AESDataEncoder encoder(TestPassPhrase, TestSalt);
    // Ends in a three-byte UTF-8 character, so the exchange covers more than ASCII.
    const std::string text = std::string(Plain) + " with more text \xE2\x82\xAC";
    auto cipher = encoder.EncodeData(text);
    ASSERT_TRUE(cipher.has_value());
    const auto ours = folder.Write("LocalSave.json", Platform::Crypto::ToString(*cipher));
    EXPECT_EQ(Run(Tamsel::Save::Tests::OpensslSaveCommand(*keyAndIv, true, ours.string())), text);

    const auto plain = folder.Write("plain.json", text);
    const std::string theirs = Run(Tamsel::Save::Tests::OpensslSaveCommand(*keyAndIv, false, plain.string()));
    EXPECT_EQ(encoder.DecodeData(AsBytes(theirs)), text);
}

TEST_F(AESDataEncoderToolsTest, PythonDerivesTheSameKeyAndIv) {
    if (!Shell::Succeeds("python3 -c 'import hashlib'")) GTEST_SKIP() << "no python3";
    // The 1000 rounds and 48 bytes are written out instead of taken from the class, so changing
    // its constant fails this test. The pair goes unescaped into quoted Python code, so it must
    // hold no quotes or backslashes.
    const std::string derived =
        Run("python3 -c \"import hashlib; print(hashlib.pbkdf2_hmac('sha1', hashlib.sha256(b'" +
            std::string(TestPassPhrase) + "').digest(), b'" + std::string(TestSalt) + "', 1000, 48).hex(), end='')\"");
    auto material = AESDataEncoder::DeriveKey(TestPassPhrase, TestSalt);
    ASSERT_TRUE(material.has_value());
    EXPECT_EQ(derived, Hex::Encode(material->key) + Hex::Encode(material->iv));
}

} // namespace
