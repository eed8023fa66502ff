#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Core {

// Enciphers the signing secret kept in the server settings. The text is Base64 of salt (32 bytes), IV
// (32 bytes) and cipher text, in that order; the cipher is Rijndael with a 256-bit block and a 256-bit key in
// CBC mode with PKCS#7 padding, keyed by PBKDF2-HMAC-SHA1 (1000 iterations) over the UTF-8 pass phrase and
// the salt. The game only deciphers, once per start; Encrypt serves authoring the settings.
class StringCipher {
public:
    static constexpr std::size_t SaltSize = 32;
    static constexpr std::size_t IvSize = 32;
    static constexpr int Iterations = 1000;

    // nullopt when the text is not Base64, too short, not whole blocks, or does not decipher with this pass
    // phrase (bad padding).
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);
    // A fresh random salt and IV on every call, so two results of one text differ. nullopt only when the
    // random source fails.
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view passPhrase);
};

} // namespace Tamsel::Core
