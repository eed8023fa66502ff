#pragma once

#include "Platform/Crypto/Bytes.h"

#include <cstddef>
#include <optional>

namespace Platform::Crypto {

// Bytes from the operating system's cryptographic random source (through OpenSSL). Not the game's seedable
// generator: use this only for salts, IVs and keys.
class SecureRandom {
public:
    // nullopt when the source cannot deliver (it is not seeded).
    static std::optional<Bytes> Generate(std::size_t count);
};

} // namespace Platform::Crypto
