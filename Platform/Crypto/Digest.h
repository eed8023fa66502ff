#pragma once

#include "Platform/Crypto/Bytes.h"

#include <array>
#include <cstdint>

namespace Platform::Crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

// Message digests over OpenSSL. The two-part forms hash the concatenation without building it.
class Digest {
public:
    static Md5Digest Md5(ByteView data);
    static Md5Digest Md5(ByteView first, ByteView second);
    static Sha256Digest Sha256(ByteView data);
    // The keyed digest (HMAC) of the data under the key.
    static Sha256Digest HmacSha256(ByteView key, ByteView data);
};

} // namespace Platform::Crypto
