#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <array>
#include <cstdint>
#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A downloadable asset bundle of the "bundles" sheet.
class BundleModel {
public:
    virtual ~BundleModel() = default;

    std::string name;
    // A 128-bit content hash as 32 hexadecimal digits.
    std::string hash;
    std::string gameVersion;
    int size = 0;
    // Download order, lower first.
    int priority = 0;

    // `url` + "/" + `name`.
    std::string URL() const;
    // `hash` as 16 bytes in the order of its digits; all zero when it is not 32 hexadecimal digits.
    std::array<std::uint8_t, 16> HASH() const;
    // `crc` as an unsigned 32-bit decimal number; 0 when it is not one.
    std::uint32_t CRC() const;

    static void Describe(Json::Members<BundleModel>& m) {
        m("name", &BundleModel::name);
        m("url", &BundleModel::url);
        m("hash", &BundleModel::hash);
        m("crc", &BundleModel::crc);
        m("gameVersion", &BundleModel::gameVersion);
        m("size", &BundleModel::size);
        m("priority", &BundleModel::priority);
    }

private:
    // The base address of the folder that holds the bundle.
    std::string url;
    // Decimal text of an unsigned 32-bit checksum.
    std::string crc;
};

} // namespace Tamsel::Core::Game::Base::Model
