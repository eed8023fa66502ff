#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tamsel::Compression {

// Packs a text into Base64 (standard alphabet, "=" padding, no line breaks) of a raw DEFLATE stream (no zlib
// or gzip header, no checksum) of its UTF-8 bytes, and back. Stateless.
class ZipWrapper {
public:
    // The most bytes a text may inflate to. The packed text comes from downloads, so a hostile or corrupt copy
    // must not expand without bound; a save is far below this.
    static constexpr std::size_t MaxInflatedSize = 64u * 1024u * 1024u;

    // Deflates at the highest level (9).
    static std::string CompressString(std::string_view text);

    // The text that was compressed, without a leading UTF-8 byte-order mark. Any failure (not Base64, not a
    // complete raw DEFLATE stream, more than maxInflated bytes, itself at most MaxInflatedSize) gives back the
    // input unchanged, so a caller either gets the original text or its own; `pastCap`, when given, tells
    // whether the stream went on past maxInflated.
    static std::string DecompressToString(std::string_view text, std::size_t maxInflated = MaxInflatedSize,
                                          bool* pastCap = nullptr);
};

} // namespace Tamsel::Compression
