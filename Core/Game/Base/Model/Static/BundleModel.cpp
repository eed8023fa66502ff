/*
 * Turns a bundle row's texts into an address, hash bytes and checksum, parsing them afresh on each
 * call.
 */
#include "Core/Game/Base/Model/Static/BundleModel.h"

#include "Platform/Crypto/Hex.h"

#include <algorithm>
#include <charconv>

namespace Tamsel::Core::Game::Base::Model {

std::string BundleModel::URL() const { return url + "/" + name; }

std::array<std::uint8_t, 16> BundleModel::HASH() const {
    std::array<std::uint8_t, 16> bytes{};
    std::optional<Platform::Crypto::Bytes> decoded = Platform::Crypto::Hex::Decode(hash);
    // A text that decodes to 15 or 17 bytes is dropped whole, never cut or padded.
    if (decoded && decoded->size() == bytes.size()) std::copy(decoded->begin(), decoded->end(), bytes.begin());
    return bytes;
}

std::uint32_t BundleModel::CRC() const {
    std::uint32_t value = 0;
    const char* end = crc.data() + crc.size();
    auto [stop, error] = std::from_chars(crc.data(), end, value);
    // "12a" stops before the end and "4294967296" overflows, so both give 0.
    if (crc.empty() || error != std::errc() || stop != end) return 0;
    return value;
}

} // namespace Tamsel::Core::Game::Base::Model
