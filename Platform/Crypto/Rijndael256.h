#pragma once

#include "Platform/Crypto/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Platform::Crypto {

// Rijndael with a 256-bit block and a 256-bit key (14 rounds), the member of the Rijndael family that AES
// did not standardise (AES fixes the block at 128 bits). Written from the algorithm's published definition;
// OpenSSL has no such cipher. CBC mode with PKCS#7 padding to whole 32-byte blocks.
// The key schedule is expanded once, when the cipher is made, and erased with it.
class Rijndael256 {
public:
    static constexpr std::size_t BlockSize = 32;
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = BlockSize;
    static constexpr int Rounds = 14;

    // nullopt for a key that is not 32 bytes.
    static std::optional<Rijndael256> Create(ByteView key);

    Rijndael256(const Rijndael256&) = default;
    Rijndael256& operator=(const Rijndael256&) = default;
    ~Rijndael256();

    void EncryptBlock(std::span<const std::uint8_t, BlockSize> in, std::span<std::uint8_t, BlockSize> out) const;
    void DecryptBlock(std::span<const std::uint8_t, BlockSize> in, std::span<std::uint8_t, BlockSize> out) const;

    // nullopt for an IV that is not 32 bytes.
    std::optional<Bytes> EncryptCbc(ByteView iv, ByteView plainText) const;
    // nullopt for an IV that is not 32 bytes, a cipher text that is empty or not a whole number of blocks, or
    // bad padding.
    std::optional<Bytes> DecryptCbc(ByteView iv, ByteView cipherText) const;

private:
    Rijndael256() = default;

    // Round key r is bytes 32r to 32r + 31, laid out as a block (column by column).
    std::array<std::uint8_t, BlockSize*(Rounds + 1)> roundKeys{};
};

} // namespace Platform::Crypto
