#pragma once

#include "Platform/Testing/Shell.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tamsel::Save::Tests {

// The local file's key and IV in lower-case hex, as the openssl command line derives them apart from our code: PBKDF2
// over the SHA-256 of the pass phrase, as a hex password. nullopt when openssl or xxd is missing or fails.
inline std::optional<std::pair<std::string, std::string>> OpensslSaveKey(std::string_view passPhrase,
                                                                         std::string_view salt) {
    using Platform::Testing::Shell;
    if (!Shell::Succeeds("openssl version") || !Shell::Succeeds("xxd -v")) return std::nullopt;
    const std::string derive =
        "P=$(printf '%s' '" + std::string(passPhrase) +
        "' | openssl dgst -sha256 -binary | xxd -p -c 64); "
        "S=$(printf '%s' '" +
        std::string(salt) +
        "' | xxd -p); "
        "openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:$P -kdfopt hexsalt:$S -kdfopt iter:1000 "
        "PBKDF2 | tr -d ':\\n' | tr 'A-F' 'a-f'";
    std::optional<std::string> derived = Shell::Run(derive);
    if (!derived || derived->size() != 96) return std::nullopt;
    return std::make_pair(derived->substr(0, 64), derived->substr(64, 32));
}

// The openssl command that decrypts (or, without "-d", encrypts) a file with that key.
inline std::string OpensslSaveCommand(const std::pair<std::string, std::string>& keyAndIv, bool decrypt,
                                      const std::string& inputPath) {
    return std::string("openssl enc ") + (decrypt ? "-d " : "") + "-aes-256-cbc -K " + keyAndIv.first + " -iv " +
           keyAndIv.second + " -in '" + inputPath + "'";
}

} // namespace Tamsel::Save::Tests
