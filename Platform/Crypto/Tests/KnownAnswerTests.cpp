/*
 * Checks the digest, hex, PBKDF2 and AES-256-CBC wrappers against published vectors, then checks
 * the input they must refuse. FromHex turns the vectors' text into bytes, and results are compared
 * as lower-case hex, so a failure prints readable text. The AES tests go from one known answer to
 * round trips over a range of lengths and then to altered cipher text. The random source has no
 * known answer, so only its length and freshness are tested.
 */
#include "Platform/Crypto/Aes256Cbc.h"
#include "Platform/Crypto/Digest.h"
#include "Platform/Crypto/Hex.h"
#include "Platform/Crypto/Pbkdf2.h"
#include "Platform/Crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Crypto;

// A mistyped vector records a failure here and the test goes on with empty bytes, so the optional
// is never read while empty.
Bytes FromHex(std::string_view hex) {
    auto bytes = Hex::Decode(hex);
    EXPECT_TRUE(bytes.has_value()) << hex;
    return bytes.value_or(Bytes{});
}

TEST(DigestTest, StandardVectors) {
    // RFC 1321 appendix A.5 and FIPS 180-2 appendix B.
    EXPECT_EQ(Hex::Encode(Digest::Md5(AsBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex::Encode(Digest::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex::Encode(Digest::Md5(AsBytes("message digest"))), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(Hex::Encode(Digest::Sha256(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex::Encode(Digest::Sha256(AsBytes(""))),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(DigestTest, TwoPartsHashTheirConcatenation) {
    EXPECT_EQ(Digest::Md5(AsBytes("mess"), AsBytes("age digest")), Digest::Md5(AsBytes("message digest")));
    // An empty second part must leave the hash unchanged.
    EXPECT_EQ(Digest::Md5(AsBytes("abc"), AsBytes("")), Digest::Md5(AsBytes("abc")));
}

TEST(HexTest, DecodesEitherCaseAndRefusesBadText) {
    EXPECT_EQ(FromHex("00ff7Fa0"), (Bytes{0x00, 0xff, 0x7f, 0xa0}));
    // Refused in turn for an odd number of digits, for letters beyond f, and for a prefix, since x
    // is no hex digit.
    EXPECT_FALSE(Hex::Decode("abc").has_value());
    EXPECT_FALSE(Hex::Decode("zz").has_value());
    EXPECT_FALSE(Hex::Decode("0x").has_value());
}

TEST(Pbkdf2Test, Rfc6070Vectors) {
    struct Case {
        std::string password, salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // HMAC-SHA1 yields 20 bytes per block, so 25 bytes need a second block cut to five, and 16 cut
    // the first one short. The last case gives its string lengths (9 and 5) because a plain
    // literal would end at the embedded zero byte.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        auto key = Pbkdf2::HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.has_value()) << c.password;
        EXPECT_EQ(Hex::Encode(*key), c.expected) << c.password;
    }
}

TEST(Pbkdf2Test, RefusesNonPositiveCountsAndAcceptsEmptyInputs) {
    EXPECT_FALSE(Pbkdf2::HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16).has_value());
    EXPECT_FALSE(Pbkdf2::HmacSha1(AsBytes("p"), AsBytes("s"), 1, 0).has_value());
    auto empty = Pbkdf2::HmacSha1(AsBytes(""), AsBytes(""), 1, 20);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->size(), 20u);
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt), whose plain text is whole blocks: with PKCS#7 one block of
// padding follows the four given blocks.
TEST(Aes256CbcTest, Sp80038aVector) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                 "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
    auto cipher = Aes256Cbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher.has_value());
    // 64 bytes of plain text become 80, and the vector covers only the first 64 of them.
    ASSERT_EQ(cipher->size(), plain.size() + Aes256Cbc::BlockSize);
    EXPECT_EQ(Hex::Encode(ByteView(*cipher).first(plain.size())), expected);
    EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, *cipher), plain);
}

TEST(Aes256CbcTest, RoundTripsEveryLengthAroundABlock) {
    const Bytes key(32, 0x11), iv(16, 0x22);
    for (std::size_t n = 0; n <= 33; ++n) {
        // The fill byte equals the length, so at n = 8 the plain text and its padding are both
        // eight bytes of 0x08. Decrypt must remove as many bytes as the last one says, not every
        // trailing byte that matches it.
        const Bytes plain(n, static_cast<std::uint8_t>(n));
        auto cipher = Aes256Cbc::Encrypt(key, iv, plain);
        ASSERT_TRUE(cipher.has_value());
        // There is always some padding: 15 bytes give 16, while 16 give 32.
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16);
        EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, *cipher), plain) << n;
    }
}

TEST(Aes256CbcTest, WrongLengthsAndBadPaddingAreErrors) {
    const Bytes key(32, 1), iv(16, 2);
    auto cipher = Aes256Cbc::Encrypt(key, iv, AsBytes("twenty-seven bytes of text!"));
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u); // 27 bytes and five of padding, each 0x05

    // Each call has one wrong argument. The 32-byte IV would suit Rijndael256, and the 16-byte key
    // would suit AES-128, but neither fits here.
    EXPECT_FALSE(Aes256Cbc::Encrypt(Bytes(31, 1), iv, *cipher).has_value());
    EXPECT_FALSE(Aes256Cbc::Encrypt(key, Bytes(32, 2), *cipher).has_value());
    EXPECT_FALSE(Aes256Cbc::Decrypt(Bytes(16, 1), iv, *cipher).has_value());
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, Bytes(15, 2), *cipher).has_value());
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, Bytes{}).has_value());
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, ByteView(*cipher).first(31)).has_value());

    // In CBC a change of the previous block changes the same byte of the plain text: turn the last padding
    // byte 0x05 into 0x00, which is never valid, and into 0x06, which disagrees with the byte before it.
    for (std::uint8_t target : {std::uint8_t{0x00}, std::uint8_t{0x06}, std::uint8_t{0x11}}) {
        Bytes tampered = *cipher;
        // Byte 15 ends the first cipher block and is XORed into byte 31, the last of the plain
        // text. XOR with 0x05 ^ target replaces 0x05 by the target: for 0x06 the mask is 0x03. The
        // target 0x11 is 17, more than a block can hold. The first block decrypts to noise, which
        // does not touch the padding.
        tampered[15] ^= static_cast<std::uint8_t>(0x05 ^ target);
        EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, tampered).has_value()) << int(target);
    }
}

TEST(SecureRandomTest, GivesTheCountAskedForAndFreshBytesEachTime) {
    auto a = SecureRandom::Generate(32);
    auto b = SecureRandom::Generate(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two equal draws of 32 random bytes are too unlikely to make this test flaky.
    EXPECT_NE(*a, *b);
    EXPECT_EQ(SecureRandom::Generate(0), Bytes{});
}

} // namespace
