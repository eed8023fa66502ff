#pragma once

#include "Platform/Crypto/Bytes.h"

#include <cstddef>
#include <optional>

namespace Platform::Crypto {

// AES with a 256-bit key (128-bit blocks) in CBC mode with PKCS#7 padding, over OpenSSL.
// The output of Encrypt is the cipher text alone (no IV, no header).
class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    // nullopt for a key or IV of the wrong length.
    static std::optional<Bytes> Encrypt(ByteView key, ByteView iv, ByteView plainText);
    // nullopt for a key or IV of the wrong length, a cipher text that is empty or not a whole number of
    // blocks, or bad padding (which is also what a wrong key gives, nearly always).
    static std::optional<Bytes> Decrypt(ByteView key, ByteView iv, ByteView cipherText);
};

} // namespace Platform::Crypto
