/*
 * Turns name and value pairs into one form body. Both sides of a pair are percent-encoded before
 * '=' and '&' are put between them, so a separator inside the data cannot be taken for a real one.
 */
#include "Platform/Http/FormEncoding.h"

namespace Platform::Http {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string FormEncoding::PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that the shift below gives an index of 0 to 15: byte 0xC3 becomes "%C3",
        // where a negative char would index before the table.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

std::string FormEncoding::Encode(const std::vector<HttpField>& fields) {
    std::string body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const HttpField& field = fields[i];
        if (i > 0) body += '&';
        body += PercentEncode(field.name);
        body += '=';
        body += PercentEncode(field.value);
    }
    return body;
}

} // namespace Platform::Http
