#include "packages/compression/Runtime/Primary/ZipWrapper.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Engine/Log.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace Tamsel::Compression {

namespace {

using Platform::Crypto::Bytes;
using Platform::Crypto::ByteView;

constexpr int RawWindowBits = -15; // negative: raw DEFLATE, no header and no checksum
constexpr int MemoryLevel = 8;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::optional<Bytes> Deflate(ByteView input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    Bytes out(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // deflateBound leaves room for the whole stream, so one call finishes it.
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// The inflated bytes of a complete stream of at most `cap` bytes, or nullopt (`pastCap` set when the stream went
// on past the cap). Bytes after the end of the stream are ignored.
std::optional<std::string> Inflate(ByteView input, std::size_t cap, bool& pastCap) {
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string out;
    std::size_t chunk = std::clamp<std::size_t>(input.size() * 4, 4096, 1u << 20);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // One byte beyond the cap is room enough to tell a stream that ends at the cap from one that goes on.
        const std::size_t room = std::min(chunk, cap + 1 - out.size());
        const std::size_t used = out.size();
        out.resize(used + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(room);
        rc = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + (room - stream.avail_out));
        if (out.size() > cap) break;
        // Z_BUF_ERROR: no progress was possible, that is the input ended before the stream did.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        chunk = std::min<std::size_t>(chunk * 2, 16u << 20);
    }
    inflateEnd(&stream);
    pastCap = out.size() > cap;
    if (rc != Z_STREAM_END || pastCap) return std::nullopt;
    return out;
}

} // namespace

std::string ZipWrapper::CompressString(std::string_view text) {
    if (text.size() > UINT_MAX / 2) {
        Platform::Engine::Log::Error("#Compression# Text too large to compress.");
        return {};
    }
    auto deflated = Deflate(Platform::Crypto::AsBytes(text));
    if (!deflated) {
        // Only an allocation failure inside zlib gets here.
        Platform::Engine::Log::Error("#Compression# Deflate failed.");
        return {};
    }
    return Platform::Crypto::Base64::Encode(*deflated);
}

std::string ZipWrapper::DecompressToString(std::string_view text, std::size_t maxInflated, bool* pastCap) {
    bool past = false;
    if (pastCap) *pastCap = false;
    auto bytes = Platform::Crypto::Base64::Decode(text);
    if (!bytes || bytes->size() > UINT_MAX) return std::string(text);
    auto inflated = Inflate(*bytes, std::min(maxInflated, MaxInflatedSize), past);
    if (pastCap) *pastCap = past;
    if (!inflated) return std::string(text);
    if (inflated->starts_with(ByteOrderMark)) inflated->erase(0, ByteOrderMark.size());
    return std::move(*inflated);
}

} // namespace Tamsel::Compression
