#pragma once

#include "Platform/Crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Crypto {

// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(ByteView bytes);
    // Strict: only the canonical form that Encode writes is accepted. A length that is not a multiple of 4,
    // a character outside the alphabet (white space included), padding anywhere but at the end, or unused
    // bits that are not zero give nullopt.
    static std::optional<Bytes> Decode(std::string_view text);
};

} // namespace Platform::Crypto
