#pragma once

#include "packages/save/Runtime/Secondary/ISaveDataEncoder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tamsel::Save {

// The local save file's cipher: AES-256 in CBC mode with PKCS#7 padding over the UTF-8 text, the cipher text
// alone in the file. Key and IV are bytes 0-31 and 32-47 of PBKDF2-HMAC-SHA1 (1000 iterations) over the
// SHA-256 of the pass phrase, salted with the salt; they are derived once, when the encoder is made, and the
// same pair serves every file. Files written with one pass phrase and salt read back only with the same two.
class AESDataEncoder : public ISaveDataEncoder {
public:
    static constexpr int Iterations = 1000;

    struct KeyMaterial {
        std::array<std::uint8_t, 32> key{};
        std::array<std::uint8_t, 16> iv{};
    };

    // The pass phrase and salt come from the settings; they are never logged.
    AESDataEncoder(std::string_view passPhrase, std::string_view salt);
    AESDataEncoder(const AESDataEncoder&) = delete;
    AESDataEncoder& operator=(const AESDataEncoder&) = delete;
    ~AESDataEncoder() override;

    static std::optional<KeyMaterial> DeriveKey(std::string_view passPhrase, std::string_view salt);

    std::optional<Platform::Crypto::Bytes> EncodeData(std::string_view text) const override;
    std::optional<std::string> DecodeData(Platform::Crypto::ByteView bytes) const override;

private:
    // Empty only when the derivation failed; every call then fails.
    std::optional<KeyMaterial> keyMaterial;
};

} // namespace Tamsel::Save
