/*
 * Maps a content hash to one file in the persistent data folder and looks up, reads or writes that
 * file. No index is kept in memory: whether a bundle is cached is asked of the file system each
 * time, and an all-zero hash is turned away first.
 */
#include "Platform/Assets/BundleCache.h"

#include "Platform/Crypto/Hex.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"

#include <algorithm>

namespace Platform::Assets {

namespace {

bool IsZero(const Hash128& hash) {
    return std::all_of(hash.begin(), hash.end(), [](std::uint8_t b) { return b == 0; });
}

std::filesystem::path FileOf(const Hash128& hash) {
    return BundleCache::folder() / (Crypto::Hex::Encode(Crypto::ByteView(hash.data(), hash.size())) + ".bundle");
}

} // namespace

std::filesystem::path BundleCache::folder() { return Engine::Application::persistentDataPath() / "BundleCache"; }

bool BundleCache::ready() {
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking at the folder itself.
    return std::filesystem::is_directory(folder(), error);
}

bool BundleCache::IsCached(const Hash128& hash) {
    std::error_code error;
    return !IsZero(hash) && std::filesystem::is_regular_file(FileOf(hash), error);
}

std::optional<std::string> BundleCache::Find(const Hash128& hash) {
    if (!IsCached(hash)) return std::nullopt;
    return Engine::ReadFile(FileOf(hash));
}

bool BundleCache::Store(const Hash128& hash, std::string_view bytes) {
    return !IsZero(hash) && Engine::WriteFileAtomic(FileOf(hash), bytes);
}

} // namespace Platform::Assets
