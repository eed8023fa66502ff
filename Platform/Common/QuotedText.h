#pragma once

#include <string>
#include <string_view>

namespace Platform {

// A text as a JSON string literal: quotes, backslashes and control characters escaped, a byte that starts no
// valid UTF-8 sequence replaced by U+FFFD, so whatever a name or value holds, the result parses.
void AppendQuoted(std::string& out, std::string_view text);
std::string Quoted(std::string_view text);

} // namespace Platform
