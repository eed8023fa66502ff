#pragma once

#include "Core/Game/Server/eSelectedServer.h"
#include "Platform/Fields/Fields.h"

#include <map>
#include <optional>
#include <string>

namespace Tamsel::Core {

class SecretSettings;

struct GameSettings;

inline const Platform::Fields::EnumNames<eSelectedServer>& EnumFieldNames(eSelectedServer) {
    using S = eSelectedServer;
    static const Platform::Fields::EnumNames<S> names{{S::local, "local"},
                                                      {S::development, "development"},
                                                      {S::production, "production"},
                                                      {S::localhost, "localhost"},
                                                      {S::localhost2, "localhost2"}};
    return names;
}

// Where the game server and the storage bucket are, and what a request needs to be signed. The authored
// fields come from Data/Settings/CoreServerSettings.json; the enciphered signing secret and its pass phrase
// from the secrets file (SecretSettings). The session and the deciphered secret live in this object only:
// nothing writes them to a file or a log, and the class has no text form.
class CoreServerSettings {
public:
    // Base address of each server kind, ending in "/".
    std::map<eSelectedServer, std::string> serverList = {
        {eSelectedServer::local, "http://127.0.0.1:8080/"},
        {eSelectedServer::development, "http://127.0.0.1:8080/"},
        {eSelectedServer::production, "http://127.0.0.1:8080/"},
        {eSelectedServer::localhost, "http://localhost:8080/"},
        {eSelectedServer::localhost2, "http://localhost:8081/"},
    };
    // Used in development builds; _productionServer in every other build.
    eSelectedServer _selectedServer = eSelectedServer::local;
    eSelectedServer _productionServer = eSelectedServer::local;
    std::string _S3BucketURL = "http://127.0.0.1:8080/bucket/";
    // The geo-IP service's JSON endpoint (a plain GET, no parameters).
    std::string _geoIpURL = "http://127.0.0.1:8080/geoip";
    // Entry point on the server, and a path component in the bucket.
    std::string _entryPoint = "index";
    // Debug overrides that nothing consults (their properties always give false or the empty text).
    bool _forceLoadFromLogin = false;
    bool _abtest_user_test_phase = false;
    std::string _abtest_forcetestname;
    bool _forceUserId = false;
    bool _forceRegister = false;
    // Reference to the application settings.
    GameSettings* _gameSettings = nullptr;
    bool _isCoreDebug = false;
    bool _avoidSocialLinking = false;
    std::string _userId = "FAKE-ID";

    // The fields a settings file may set: everything above but the reference to the application settings.
    // The signing secret is not among them: it comes from the secrets file.
    static void DescribeFields(Platform::Fields::Fields<CoreServerSettings>& f) {
        f("serverList", &CoreServerSettings::serverList);
        f("_selectedServer", &CoreServerSettings::_selectedServer);
        f("_productionServer", &CoreServerSettings::_productionServer);
        f("_S3BucketURL", &CoreServerSettings::_S3BucketURL);
        f("_geoIpURL", &CoreServerSettings::_geoIpURL);
        f("_entryPoint", &CoreServerSettings::_entryPoint).NotEmpty();
        f("_forceLoadFromLogin", &CoreServerSettings::_forceLoadFromLogin);
        f("_abtest_user_test_phase", &CoreServerSettings::_abtest_user_test_phase);
        f("_abtest_forcetestname", &CoreServerSettings::_abtest_forcetestname);
        f("_forceUserId", &CoreServerSettings::_forceUserId);
        f("_forceRegister", &CoreServerSettings::_forceRegister);
        f("_isCoreDebug", &CoreServerSettings::_isCoreDebug);
        f("_avoidSocialLinking", &CoreServerSettings::_avoidSocialLinking);
        f("_userId", &CoreServerSettings::_userId);
    }

    // Data/Settings/CoreServerSettings.json with the enciphered signing secret and its pass phrase from the
    // secrets file; nullopt when either file is refused (logged).
    static std::optional<CoreServerSettings> Load();
    // The same with secrets already read.
    static std::optional<CoreServerSettings> Load(const SecretSettings& secrets);

    // Base address of the server kind in use + entry point + ".php/"; the route follows.
    std::string serverURL() const;
    // Points every server kind, the storage bucket ("bucket/") and the geo-IP lookup ("geoip") at one game
    // server, whose base address ends in "/": the runner's own server or the one it is told.
    void UseServer(const std::string& baseUrl);
    const std::string& session() const { return _session; }
    void SetSession(std::string value) { _session = std::move(value); }
    const std::string& UserId() const { return _userId; }
    const std::string& EntryPoint() const { return _entryPoint; }
    const std::string& S3URL() const { return _S3BucketURL; }
    const std::string& GeoIpURL() const { return _geoIpURL; }
    bool isCoreDebug() const { return _isCoreDebug; }
    // Only in a development build whose _avoidSocialLinking is set.
    bool AvoidSocialLinking() const;
    bool ForceUserId() const { return false; }
    bool ForceRegister() const { return false; }
    bool forceLoadFromLogin() const { return false; }
    bool ABTest_Participate_Test_Phase() const { return false; }
    std::string ABTest_ForceTestName() const { return {}; }

    // The enciphered signing secret (StringCipher) and the pass phrase it was enciphered with.
    void SetServerHash(std::string enciphered, std::string passPhrase);
    // The deciphered signing secret, made on first use and then kept. Empty when no secret is set, and when
    // the stored one does not decipher with the pass phrase (logged once, without either value).
    const std::string& serverHash();
    bool hashAlreadyDecrypted() const { return _hashAlreadyDecrypted; }
    // Forgets the deciphered copy, so that the next signature deciphers again.
    void ClearDecryptedData();

private:
    std::string _serverHash;
    std::string _serverHashPassPhrase;
    std::string _session;
    std::string _decryptedServerHash;
    bool _hashAlreadyDecrypted = false;
};

} // namespace Tamsel::Core
