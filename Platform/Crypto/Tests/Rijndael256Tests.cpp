/*
 * Compares Rijndael256 with libmcrypt, first on single blocks and then in CBC mode, and ends with
 * the input it must refuse. Pattern derives repeatable keys and data from a seed, and Pkcs7 pads
 * the plain text for Mcrypt, so both sides work on the same bytes. The comparison catches a
 * mistake shared by encryption and decryption, which a round trip alone would hide.
 */
#include "Platform/Crypto/Hex.h"
#include "Platform/Crypto/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Crypto;

// libmcrypt's "rijndael-256" is an implementation written apart from ours: the oracle of these tests.
// It pads nothing, so it gets whole blocks.
Bytes Mcrypt(const char* mode, bool encrypt, const Bytes& key, const Bytes& iv, Bytes data) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>(mode), nullptr);
    if (td == MCRYPT_FAILED) {
        ADD_FAILURE() << "libmcrypt has no rijndael-256 in mode " << mode;
        return {};
    }
    // The C interface takes non-const pointers, so it gets copies. ECB has no IV, and an empty one
    // is passed as null.
    Bytes keyCopy = key, ivCopy = iv;
    // These checks are EXPECT because ASSERT returns without a value, which a function returning
    // Bytes cannot do, and it would also skip the release of the module below.
    EXPECT_EQ(mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()),
                                  ivCopy.empty() ? nullptr : ivCopy.data()),
              0);
    // Both calls work in place, on the copy that the by-value parameter holds.
    const int rc = encrypt ? mcrypt_generic(td, data.data(), static_cast<int>(data.size()))
                           : mdecrypt_generic(td, data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(rc, 0);
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

Bytes Pattern(std::size_t n, int seed) {
    Bytes out(n);
    // The xorshift steps below would stay at zero for ever if they started there. Adding 1 keeps
    // seed 0 from doing so, and as the multiplier is odd, only seed -1 gives zero.
    std::uint32_t x = 0x9e3779b9u * static_cast<std::uint32_t>(seed + 1);
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return out;
}

Bytes Pkcs7(Bytes data) {
    // The result is 1 to 32, never 0: 29 bytes get three of 0x03, while 0 or 32 bytes get a whole
    // block of 0x20.
    const std::size_t padding = 32 - data.size() % 32;
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    return data;
}

TEST(Rijndael256Test, SingleBlocksAgreeWithTheOracle) {
    for (int seed = 0; seed < 16; ++seed) {
        const Bytes key = Pattern(32, seed), block = Pattern(32, 100 + seed);
        auto cipher = Rijndael256::Create(key);
        ASSERT_TRUE(cipher.has_value());
        std::array<std::uint8_t, 32> out{}, back{};
        cipher->EncryptBlock(std::span<const std::uint8_t, 32>(block.data(), 32), out);
        // ECB over one block is the bare block cipher, so no chaining can mask a difference.
        EXPECT_EQ(Bytes(out.begin(), out.end()), Mcrypt("ecb", true, key, {}, block)) << seed;
        cipher->DecryptBlock(out, back);
        EXPECT_EQ(Bytes(back.begin(), back.end()), block) << seed;
    }
}

TEST(Rijndael256Test, CbcWithPaddingAgreesWithTheOracleBothWays) {
    // The lengths surround the block boundary: 31 leaves one byte of padding, 32 adds a whole
    // block, and 1000 takes 24 bytes to reach 1024.
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u, 100u, 1000u}) {
        const Bytes key = Pattern(32, static_cast<int>(length)), iv = Pattern(32, 7 + static_cast<int>(length));
        const Bytes plain = Pattern(length, 3);
        auto cipher = Rijndael256::Create(key);
        ASSERT_TRUE(cipher.has_value());
        auto ours = cipher->EncryptCbc(iv, plain);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(*ours, Mcrypt("cbc", true, key, iv, Pkcs7(plain))) << length;
        // The oracle leaves the padding in place, so this also checks the padding bytes that
        // EncryptCbc wrote.
        EXPECT_EQ(Mcrypt("cbc", false, key, iv, *ours), Pkcs7(plain)) << length;
        EXPECT_EQ(cipher->DecryptCbc(iv, *ours), plain) << length;
    }
}

// Made once with the oracle, so that the known answer holds without it too.
TEST(Rijndael256Test, FixedVector) {
    Bytes key(32), iv(32);
    for (int i = 0; i < 32; ++i) {
        key[i] = static_cast<std::uint8_t>(i);
        iv[i] = static_cast<std::uint8_t>(0x20 + i);
    }
    // 29 characters, so three bytes of padding fill exactly one block.
    const std::string plain = "Rijndael with a 256-bit block";
    auto cipher = Rijndael256::Create(key);
    ASSERT_TRUE(cipher.has_value());
    auto out = cipher->EncryptCbc(iv, AsBytes(plain));
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(Hex::Encode(*out), "36921a900d2fd9e28a222e9e1f75f70cc9204563329b2de5ef85d62e621c0edf");
    EXPECT_EQ(*out, Mcrypt("cbc", true, key, iv, Pkcs7(Bytes(plain.begin(), plain.end()))));
}

TEST(Rijndael256Test, WrongLengthsAndBadPaddingAreErrors) {
    EXPECT_FALSE(Rijndael256::Create(Bytes(16, 0)).has_value());
    EXPECT_FALSE(Rijndael256::Create(Bytes(33, 0)).has_value());
    const Bytes key = Pattern(32, 1), iv = Pattern(32, 2);
    auto cipher = Rijndael256::Create(key);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_FALSE(cipher->EncryptCbc(Bytes(16, 0), AsBytes("x")).has_value());
    auto sealed = cipher->EncryptCbc(iv, Bytes(27, 0xaa)); // five bytes of padding, each 0x05
    ASSERT_TRUE(sealed.has_value());
    ASSERT_EQ(sealed->size(), 32u);
    EXPECT_FALSE(cipher->DecryptCbc(Bytes(31, 0), *sealed).has_value());
    EXPECT_FALSE(cipher->DecryptCbc(iv, Bytes{}).has_value());
    EXPECT_FALSE(cipher->DecryptCbc(iv, ByteView(*sealed).first(31)).has_value());
    // 48 is a multiple of the AES block size, but only one and a half blocks here.
    EXPECT_FALSE(cipher->DecryptCbc(iv, Bytes(48, 0)).has_value());
    // A one-block cipher text: changing the IV changes the plain text byte for byte. 0x00 and 0x21 are never
    // valid padding bytes; 0x04 disagrees with the bytes before it.
    for (std::uint8_t target : {std::uint8_t{0x00}, std::uint8_t{0x21}, std::uint8_t{0x04}}) {
        Bytes tamperedIv = iv;
        // The IV is XORed into the first block after decryption, so only plain byte 31 changes,
        // from 0x05 to the target; for 0x04 the mask is 0x01. The target 0x21 is 33, one more than
        // a block holds.
        tamperedIv[31] ^= static_cast<std::uint8_t>(0x05 ^ target);
        EXPECT_FALSE(cipher->DecryptCbc(tamperedIv, *sealed).has_value()) << int(target);
    }
    // A whole block of padding (32 bytes of 0x20) is valid.
    auto full = cipher->EncryptCbc(iv, Bytes(32, 1));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->size(), 64u);
    EXPECT_EQ(cipher->DecryptCbc(iv, *full), Bytes(32, 1));
}

} // namespace
