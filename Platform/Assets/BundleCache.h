#pragma once

#include "Platform/Assets/Hash128.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Assets {

// The engine's cache of downloaded bundles: one copy per content hash, kept in the app's data folder
// ("BundleCache/<hash in hexadecimal>.bundle") across launches. A zero hash is never cached.
class BundleCache {
public:
    // Whether the cache can be used: its folder exists or has just been made.
    static bool ready();
    static std::filesystem::path folder();

    static bool IsCached(const Hash128& hash);
    static std::optional<std::string> Find(const Hash128& hash);
    // False when the copy cannot be written (the download still succeeds).
    static bool Store(const Hash128& hash, std::string_view bytes);
};

} // namespace Platform::Assets
