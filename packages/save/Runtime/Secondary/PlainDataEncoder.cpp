/*
 * Copies the text into bytes and back without changing it, so neither direction has a failure path
 * and LoadLocal gets the file's content as it stands.
 */
#include "packages/save/Runtime/Secondary/PlainDataEncoder.h"

namespace Tamsel::Save {

std::optional<Platform::Crypto::Bytes> PlainDataEncoder::EncodeData(std::string_view text) const {
    const Platform::Crypto::ByteView bytes = Platform::Crypto::AsBytes(text);
    return Platform::Crypto::Bytes(bytes.begin(), bytes.end());
}

std::optional<std::string> PlainDataEncoder::DecodeData(Platform::Crypto::ByteView bytes) const {
    return Platform::Crypto::ToString(bytes);
}

} // namespace Tamsel::Save
