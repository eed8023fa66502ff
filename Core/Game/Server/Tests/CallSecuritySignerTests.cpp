/*
 * Checks that a signature is the lower-case hex MD5 of the text followed directly by the secret.
 * The signer holds a function returning the secret by reference, so the captured strings must
 * outlive it.
 */
#include "Core/Game/Server/CallSecuritySigner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tamsel::Core::CallSecuritySigner;

// Expected digests made with Python's hashlib.
TEST(CallSecuritySignerTest, SignsTheTextFollowedByTheSecret) {
    const std::string secret = "s3cret";
    int asked = 0;
    const CallSecuritySigner signer([&]() -> const std::string& {
        ++asked;
        return secret;
    });
    EXPECT_EQ(asked, 0); // asked only when signing, so that the holder can decipher on first use
    EXPECT_EQ(signer.Sign("{\"a\":1}"), "ef111bdcb809f8bd5113ccc70e70fea6");
    EXPECT_EQ(signer.Md5("{\"a\":1}"), "bb6cb5c68df4652941caf652a366f2d8");
    // Sign asked for the secret once; Md5 hashes the bare text and did not ask.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(signer.Check("{\"a\":1}", "ef111bdcb809f8bd5113ccc70e70fea6"));
    // Refused in turn: upper-case hex, a digest one character short, an empty one and the MD5
    // without the secret.
    for (const char* wrong : {"EF111BDCB809F8BD5113CCC70E70FEA6", "ef111bdcb809f8bd5113ccc70e70fea", "",
                              "bb6cb5c68df4652941caf652a366f2d8"})
        EXPECT_FALSE(signer.Check("{\"a\":1}", wrong)) << wrong;
}

TEST(CallSecuritySignerTest, HashesUtf8BytesAndAnEmptySecretSignsTheTextAlone) {
    const std::string key = "k", none;
    EXPECT_EQ(CallSecuritySigner([&]() -> const std::string& { return key; }).Sign("{\"nick\":\"A\xC3\xB1\xC3\xB3\"}"),
              "439cec76d8d677e3cee9f80ecff60d80");
    const CallSecuritySigner plain([&]() -> const std::string& { return none; });
    EXPECT_EQ(plain.Sign("{\"a\":1}"), "bb6cb5c68df4652941caf652a366f2d8");
    // A null function counts as an empty secret instead of being called.
    EXPECT_EQ(CallSecuritySigner(nullptr).Sign("{\"a\":1}"), "bb6cb5c68df4652941caf652a366f2d8");
}

} // namespace
