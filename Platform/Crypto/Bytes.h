#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Texts are UTF-8 byte strings; these views let them pass through the byte functions without a copy.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

inline std::string ToString(ByteView bytes) { return std::string(AsChars(bytes)); }

// Equal sizes and bytes, in a time that does not depend on where they first differ (for signatures and tags).
bool ConstantTimeEquals(ByteView a, ByteView b);

// Overwrites key material before its memory is given back, so that it does not linger on the heap.
void SecureErase(void* data, std::size_t size);

} // namespace Platform::Crypto
