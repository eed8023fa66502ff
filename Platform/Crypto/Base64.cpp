/*
 * Converts between bytes and Base64 text, three bytes to four characters, by packing each group
 * into a 24-bit number. Decode uses a reverse table computed at compile time from the same
 * alphabet that Encode reads, so the two cannot drift apart.
 */
#include "Platform/Crypto/Base64.h"

#include <array>

namespace Platform::Crypto {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t invalid = 0xff;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a marker of their own.
    for (auto& entry : table) entry = invalid;
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}

constexpr std::array<std::uint8_t, 256> decodeTable = MakeDecodeTable();

} // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        out.push_back(alphabet[v >> 18 & 0x3f]);
        out.push_back(alphabet[v >> 12 & 0x3f]);
        out.push_back(alphabet[v >> 6 & 0x3f]);
        out.push_back(alphabet[v & 0x3f]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero. The single byte 0x4d gives v = 0x4d0000, whose top two
        // digits are 19 and 16, so the text is "TQ==".
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16 | (rest == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
        out.push_back(alphabet[v >> 18 & 0x3f]);
        out.push_back(alphabet[v >> 12 & 0x3f]);
        out.push_back(rest == 2 ? alphabet[v >> 6 & 0x3f] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so the second last exists. An '=' anywhere
    // else is looked up in the table and refused.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t present = last ? 4 - padding : 4;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t d = 0;
            if (k < present) {
                d = decodeTable[static_cast<unsigned char>(text[i + k])];
                if (d == invalid) return std::nullopt;
            }
            // Padding shifts in zeros, which keeps the first byte at bits 16 to 23. "TQ==" gives
            // 0x4d0000 and decodes to 0x4d; "TR==" gives 0x4d1000 and is refused below.
            v = v << 6 | d;
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (present >= 3) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (present == 4) out.push_back(static_cast<std::uint8_t>(v));
        // Unused bits of a padded group must be zero, or two texts would decode to the same bytes.
        if ((present == 2 && (v & 0xffff) != 0) || (present == 3 && (v & 0xff) != 0)) return std::nullopt;
    }
    return out;
}

} // namespace Platform::Crypto
