#pragma once

#include "Platform/Crypto/Bytes.h"

#include <cstddef>
#include <optional>

namespace Platform::Crypto {

// PBKDF2 (RFC 2898) key derivation. It is slow on purpose: derive a key once and keep it.
class Pbkdf2 {
public:
    // nullopt when iterations or length is not positive.
    static std::optional<Bytes> HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);
};

} // namespace Platform::Crypto
