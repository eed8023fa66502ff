/*
 * Finds game data on the device by name and checksum, and caches a download for the next start.
 * Both paths check the name and checksum first, then compare the MD5 of the text, and only then
 * hand the text to the caller's apply function. The preferences hold one bundle, so each saved
 * download replaces the one before.
 */
#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

#include <algorithm>

namespace Tamsel::Core::Game::Base::Model {

using Platform::Engine::Log;

// Only the addresses are kept, so the signer and the preferences must outlive this object.
GameDataBundleCache::GameDataBundleCache(const ISecuritySigner& signer, Platform::Engine::Preferences& preferences)
    : signer(&signer), preferences(&preferences) {}

std::string GameDataBundleCache::LocalUserId() const { return preferences->GetString(LocalUserIdKey); }
void GameDataBundleCache::SetLocalUserId(std::string_view id) { preferences->SetString(LocalUserIdKey, id); }
std::string GameDataBundleCache::cacheBundleName() const { return preferences->GetString(BundleNameKey); }
std::string GameDataBundleCache::cacheBundleCrc() const { return preferences->GetString(BundleCrcKey); }
std::string GameDataBundleCache::cacheBundleContent() const { return preferences->GetString(BundleContentKey); }

bool GameDataBundleCache::IsValidBundleName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// Upper-case digits are refused because the checksum is later compared with the computed MD5 as
// plain text.
bool GameDataBundleCache::IsValidCrc(std::string_view crc) {
    return crc.size() == 32 &&
           std::all_of(crc.begin(), crc.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool GameDataBundleCache::Accepts(const std::string& bundleName, const std::string& crc) {
    if (!IsValidBundleName(bundleName)) {
        Log::Error("#GameData# Refusing a game-data bundle whose name is not one plain file name");
        return false;
    }
    if (!IsValidCrc(crc)) {
        Log::Error("#GameData# Refusing a game-data bundle whose checksum is not 32 lower-case hexadecimal digits");
        return false;
    }
    return true;
}

bool GameDataBundleCache::UseBundleInCache(const std::string& bundleName, const std::string& crc,
                                           const Apply& apply) const {
    if (!Accepts(bundleName, crc)) return false;

    std::optional<std::string> packaged =
        Platform::Engine::Resources::LoadText(std::string(PackagedFolder) + bundleName + "-" + crc);
    // A packaged text that fails the MD5 comparison is passed over without a log, and the cached
    // copy gets its turn.
    if (packaged && signer->Md5(*packaged) == crc) {
        Log::Info("Using GameData from file cache! " + bundleName);
        return apply(*packaged);
    }

    // Comparing the short name and checksum first avoids reading and hashing the whole content for
    // a bundle that is not the one wanted.
    if (cacheBundleName() != bundleName || cacheBundleCrc() != crc) return false;
    const std::string content = cacheBundleContent();
    const std::string local = signer->Md5(content);
    if (local != crc) {
        Log::Error("GameData cache file wrong CRC. Local=" + local + " Remote=" + crc + " Requesting a new file.");
        return false;
    }
    Log::Info("Using GameData from cache! " + bundleName);
    return apply(content);
}

bool GameDataBundleCache::SetAndSave(const std::string& bundleName, const std::string& crc, std::string_view content,
                                     const Apply& apply) {
    if (!Accepts(bundleName, crc)) return false;
    const std::string local = signer->Md5(content);
    if (local != crc) {
        Log::Error("#GameData# Downloaded game data has the wrong CRC. Local=" + local + " Remote=" + crc);
        return false;
    }
    // Applying comes before saving, so a text the model refuses leaves the earlier cached bundle
    // untouched.
    if (!apply(content)) return false;
    // These are three separate writes; should only some of them take effect, the comparisons in
    // UseBundleInCache reject the mixed entry.
    preferences->SetString(BundleNameKey, bundleName);
    preferences->SetString(BundleCrcKey, local);
    preferences->SetString(BundleContentKey, content);
    Log::Info("New game data used and saved for next boot ups " + bundleName);
    return true;
}

} // namespace Tamsel::Core::Game::Base::Model
