#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Core {

// The built-in secrets, read from one settings file (Data/Settings/Secrets.json) so that no source file holds
// them: the local save's pass phrase and salt, and the enciphered signing secret with its pass phrase. The file
// is a JSON object with a text under each key below; the first four must be there (the signing pair may be empty:
// requests are then signed over their JSON alone). Reading is strict: a missing file or key, or a value that
// is not a text, is an error, logged with the file and the key but never a value.
class SecretSettings {
public:
    static constexpr std::string_view ResourcePath = "Settings/Secrets.json"; // under the data folder

    std::string saveEncodeKey;        // "saveEncodeKey"
    std::string saveSalt;             // "saveSalt"
    std::string serverHash;           // "serverHash": the signing secret, enciphered with StringCipher
    std::string serverHashPassPhrase; // "serverHashPassPhrase"
    // "signInProofKey" (may be left out): the key of the desktop sign-in's proofs, which the local server is
    // given as it is given the signing secret.
    std::string signInProofKey;

    // The file under the application's data folder.
    static std::optional<SecretSettings> Load();
    static std::optional<SecretSettings> LoadFile(const std::filesystem::path& path);
};

} // namespace Tamsel::Core
