#pragma once

#include "Platform/Http/HttpField.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Http {

// The "application/x-www-form-urlencoded" body of a form post.
class FormEncoding {
public:
    // "name=value&name=value" in the given order. Every byte but the unreserved ones (letters, digits and
    // "-._~") is written as %XX, a space included: "%20" reads as a space under every decoder, where "+"
    // needs a form-aware one. UTF-8 text is encoded byte by byte.
    static std::string Encode(const std::vector<HttpField>& fields);
    // One text percent-encoded as above.
    static std::string PercentEncode(std::string_view text);
};

} // namespace Platform::Http
