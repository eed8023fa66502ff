#pragma once

#include "Core/Game/Server/ISecuritySigner.h"
#include "Platform/Engine/Preferences.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Base::Model {

// The device's copies of the game-data bundle and the player's user id, in the preferences: a bundle is
// found by its name and checksum (the MD5 of its text as 32 lower-case hexadecimal digits), first among the
// copies shipped with the app, then in the one copy cached from the last download. Both the name and the
// checksum come from a server reply and go into a file name and an address, so only a plain file name and a
// well-formed checksum are accepted.
class GameDataBundleCache {
public:
    static constexpr const char* LocalUserIdKey = "lpid";
    static constexpr const char* BundleNameKey = "gdbn";
    static constexpr const char* BundleCrcKey = "gdc";
    static constexpr const char* BundleContentKey = "gdf";
    // Where the copies shipped with the app lie among the resources: this, then name + "-" + checksum.
    static constexpr const char* PackagedFolder = "data_bundles/";

    // Applies a bundle text to the model; false when it was refused.
    using Apply = std::function<bool(std::string_view content)>;

    GameDataBundleCache(const ISecuritySigner& signer, Platform::Engine::Preferences& preferences);

    // Empty text when absent.
    std::string LocalUserId() const;
    void SetLocalUserId(std::string_view id);
    std::string cacheBundleName() const;
    std::string cacheBundleCrc() const;
    std::string cacheBundleContent() const;

    // A packaged copy of that name and checksum whose text matches it is applied (and decides the result);
    // else the cached copy when its name and checksum are these and its text still matches. False when
    // neither was applied.
    bool UseBundleInCache(const std::string& bundleName, const std::string& crc, const Apply& apply) const;
    // Applies a downloaded text whose MD5 is `crc` and, when it was applied, caches it. A text that does not
    // match is neither applied nor cached.
    bool SetAndSave(const std::string& bundleName, const std::string& crc, std::string_view content,
                    const Apply& apply);

    // One plain file name: letters, digits, ".", "_" and "-", and neither "." nor "..".
    static bool IsValidBundleName(std::string_view name);
    // 32 lower-case hexadecimal digits.
    static bool IsValidCrc(std::string_view crc);

private:
    // Logs and refuses a name or checksum that is not well formed.
    static bool Accepts(const std::string& bundleName, const std::string& crc);

    const ISecuritySigner* signer;
    Platform::Engine::Preferences* preferences;
};

} // namespace Tamsel::Core::Game::Base::Model
