#pragma once

#include "Platform/Crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Crypto {

// Base-16 text, two lower-case digits per byte.
class Hex {
public:
    static std::string Encode(ByteView bytes);
    // Either case; nullopt for an odd length or a character that is not a hexadecimal digit.
    static std::optional<Bytes> Decode(std::string_view text);
};

} // namespace Platform::Crypto
