/*
 * Loads the server settings and works out the request address and signing secret from them.
 * Loading takes the secrets first, then the settings file, and gives nothing if either is missing.
 * The secret stays enciphered until serverHash() needs it; one flag records whether that attempt
 * was made, and replacing the secret resets it.
 */
#include "Core/Game/Server/CoreServerSettings.h"

#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/Server/StringCipher.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Settings/SettingsFile.h"

namespace Tamsel::Core {

std::optional<CoreServerSettings> CoreServerSettings::Load() {
    std::optional<SecretSettings> secrets = SecretSettings::Load();
    if (!secrets) return std::nullopt;
    return Load(*secrets);
}

std::optional<CoreServerSettings> CoreServerSettings::Load(const SecretSettings& secrets) {
    std::optional<CoreServerSettings> settings =
        Platform::Settings::SettingsFile::Load<CoreServerSettings>("CoreServerSettings");
    if (!settings) return std::nullopt;
    settings->SetServerHash(secrets.serverHash, secrets.serverHashPassPhrase);
    return settings;
}

std::string CoreServerSettings::serverURL() const {
    const eSelectedServer kind =
        Platform::Engine::Application::isDevelopmentBuild() ? _selectedServer : _productionServer;
    // A loaded list may lack this kind; the result then has no base, as in "index.php/".
    const auto found = serverList.find(kind);
    const std::string base = found == serverList.end() ? std::string() : found->second;
    return base + _entryPoint + ".php/";
}

void CoreServerSettings::UseServer(const std::string& baseUrl) {
    // Changes only kinds already in the map; adds none.
    for (auto& [kind, address] : serverList) address = baseUrl;
    _S3BucketURL = baseUrl + "bucket/";
    _geoIpURL = baseUrl + "geoip";
}

bool CoreServerSettings::AvoidSocialLinking() const {
    return Platform::Engine::Application::isDevelopmentBuild() && _avoidSocialLinking;
}

void CoreServerSettings::SetServerHash(std::string enciphered, std::string passPhrase) {
    _serverHash = std::move(enciphered);
    _serverHashPassPhrase = std::move(passPhrase);
    // Without this, serverHash() would keep returning the text deciphered from the previous
    // secret.
    ClearDecryptedData();
}

const std::string& CoreServerSettings::serverHash() {
    if (_hashAlreadyDecrypted || _serverHash.empty()) return _decryptedServerHash;
    if (std::optional<std::string> plain = StringCipher::Decrypt(_serverHash, _serverHashPassPhrase)) {
        _decryptedServerHash = std::move(*plain);
    } else {
        // Requests then go out signed over their JSON alone, and the server refuses them as badly signed.
        Platform::Engine::Log::Error("#Server# The signing secret does not decipher with its pass phrase.");
        _decryptedServerHash.clear();
    }
    // Set after a failure too, so a bad pass phrase is not retried until the flag is reset.
    _hashAlreadyDecrypted = true;
    // The reference is to the member, so a later ClearDecryptedData() empties what the caller
    // holds.
    return _decryptedServerHash;
}

void CoreServerSettings::ClearDecryptedData() {
    _hashAlreadyDecrypted = false;
    _decryptedServerHash.clear();
}

} // namespace Tamsel::Core
