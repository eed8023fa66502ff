#pragma once

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Assets/Hash128.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Assets {

// The engine's cached download of a bundle: the bundle at an address, versioned by a content hash and checked
// by a CRC-32. A copy cached under the hash (BundleCache) is used without reading the address; otherwise the
// address is read, checked against a non-zero `crc`, cached under the hash, and made into the bundle. Headless,
// addresses are "file://" followed by an absolute path; other schemes fail, as this build downloads nothing.
// The work happens in Poll, which a routine calls once a frame until isDone.
class BundleDownload {
public:
    BundleDownload(std::string url, const Hash128& hash, std::uint32_t crc);

    void Poll();
    // Polls until done or the limit has passed (wall clock): whether it is done.
    bool Wait(std::chrono::milliseconds limit);

    const std::string& url() const { return url_; }
    bool isDone() const { return done; }
    // 0 until done, then 1.
    float progress() const { return done ? 1.0f : 0.0f; }
    std::uint64_t downloadedBytes() const { return bytes; }
    // Empty unless the download failed.
    const std::string& error() const { return error_; }
    // The bundle once done without an error.
    std::shared_ptr<AssetBundle> assetBundle() const { return bundle; }

private:
    void Fail(std::string message);

    std::string url_;
    Hash128 hash;
    std::uint32_t crc;
    bool done = false;
    std::uint64_t bytes = 0;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle;
};

} // namespace Platform::Assets
