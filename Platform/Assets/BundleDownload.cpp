/*
 * Fetches one bundle, from the cache or from a local file, and holds the outcome for the caller.
 * The first Poll does the whole job: it finds the bytes, checks and caches them if they came from
 * the file, and parses them as a manifest. Each way out sets done, so later calls return at once.
 */
#include "Platform/Assets/BundleDownload.h"

#include "Platform/Assets/AssetEntry.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Engine/FileUtil.h"

#include <zlib.h>

#include <algorithm>

#include <optional>
#include <thread>

namespace Platform::Assets {

namespace {

constexpr std::string_view FileScheme = "file://";

std::uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most uInt bytes a call.
    while (!bytes.empty()) {
        // A chunk of 1 << 30 bytes fits uInt; 2.5 GiB take three calls, each continuing from the
        // running crc.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace

BundleDownload::BundleDownload(std::string url, const Hash128& hash, std::uint32_t crc)
    : url_(std::move(url)), hash(hash), crc(crc) {}

void BundleDownload::Fail(std::string message) {
    error_ = std::move(message);
    done = true;
}

void BundleDownload::Poll() {
    if (done) return;
    std::optional<std::string> content = BundleCache::Find(hash);
    if (!content) {
        if (!url_.starts_with(FileScheme)) return Fail("Cannot download " + url_ + ": only file addresses are served");
        const std::filesystem::path file(url_.substr(FileScheme.size()));
        if (!file.is_absolute()) return Fail("Cannot download " + url_ + ": not an absolute file address");
        content = Engine::ReadFile(file);
        if (!content) return Fail("Cannot download " + url_ + ": the file cannot be read");
        // The check comes before Store, so bytes that fail it are not cached under the hash.
        if (crc != 0) {
            const std::uint32_t calculated = Crc32(*content);
            if (calculated != crc)
                return Fail("CRC Mismatch. Provided " + std::to_string(crc) + ", calculated " +
                            std::to_string(calculated) + " from data. Will not load AssetBundle '" + url_ + "'");
        }
        BundleCache::Store(hash, *content);
    }
    bytes = content->size();
    std::string error;
    bundle = AssetBundle::FromManifest(AssetEntry::NameOf(url_), *content, error);
    if (!bundle) return Fail("The bundle " + url_ + " cannot be read: " + error);
    done = true;
}

bool BundleDownload::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Poll runs before the clock is looked at, so a limit of zero still polls once.
    for (Poll(); !done && std::chrono::steady_clock::now() < end; Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done;
}

} // namespace Platform::Assets
