#pragma once

#include "packages/save/Runtime/Secondary/ISaveDataEncoder.h"

namespace Tamsel::Save {

// The text's UTF-8 bytes as they are; every byte string decodes.
class PlainDataEncoder : public ISaveDataEncoder {
public:
    std::optional<Platform::Crypto::Bytes> EncodeData(std::string_view text) const override;
    std::optional<std::string> DecodeData(Platform::Crypto::ByteView bytes) const override;
};

} // namespace Tamsel::Save
