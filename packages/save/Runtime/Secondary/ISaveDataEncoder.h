#pragma once

#include "Platform/Crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Save {

// Turns the save root's JSON text into the bytes of the local file and back.
class ISaveDataEncoder {
public:
    virtual ~ISaveDataEncoder() = default;

    // nullopt when the text cannot be encoded.
    virtual std::optional<Platform::Crypto::Bytes> EncodeData(std::string_view text) const = 0;
    // nullopt when the bytes are not something this encoder wrote (wrong key, length or padding).
    virtual std::optional<std::string> DecodeData(Platform::Crypto::ByteView bytes) const = 0;
};

} // namespace Tamsel::Save
