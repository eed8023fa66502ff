/*
 * Masks secret values and shortens save bodies in JSON-like text in a single pass. Redact copies
 * each string token and takes it for a member name when a colon follows; MemberName undoes its
 * escapes for the comparison, and ValueEnd tells how far the value to replace reaches. The values
 * of members that are neither secret nor a body are scanned in turn, which is how nested members
 * are found. The index helpers stop at the end of the text, so a missing quote or bracket ends the
 * scan there.
 */
#include "Core/Game/Server/CallTextRedaction.h"

#include <array>

namespace Tamsel::Core {

namespace {

constexpr std::array<std::string_view, 4> SecretMembers = {"session", "receipt", "key", "token"};
constexpr std::string_view BodyMember = "body";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

// The index just past the string token that opens at `at` (a '"'), or the end of a text cut short.
std::size_t StringEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // Skips the escaped character, so the quote in `\"` does not close the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The index just past the value that starts at `at`: a string, a nested object or array, or a plain token.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    const char first = text[at];
    if (first == '"') return StringEnd(text, at);
    if (first == '{' || first == '[') {
        int depth = 0;
        for (std::size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                // Strings are jumped over whole, so a bracket inside one does not change the
                // depth; the minus one makes up for the loop's own step.
                i = StringEnd(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // Both bracket kinds share one count: `{"a":[1]}` goes 1, 2, 1, 0 and ends after
                // the last brace.
                if (--depth == 0) return i + 1;
            }
        }
        return text.size();
    }
    // A token such as 12 or null; when a comma or bracket comes at once, the result is `at` and
    // the value is empty.
    std::size_t i = at;
    while (i < text.size() && !IsBlank(text[i]) && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
    return i;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The content of a string token with its simple escapes undone, enough to recognise a member name however
// it is spelled ("\u0073ession" is "session").
std::string MemberName(std::string_view token) {
    std::string name;
    // The size test keeps a lone opening quote from being taken for the closing one.
    const std::size_t end = token.size() >= 2 && token.back() == '"' ? token.size() - 1 : token.size();
    for (std::size_t i = 1; i < end; ++i) {
        if (token[i] != '\\' || i + 1 >= end) {
            name += token[i];
            continue;
        }
        const char escaped = token[++i];
        if (escaped == 'u' && i + 4 < end) {
            int code = 0;
            for (std::size_t d = 1; d <= 4 && code >= 0; ++d) {
                const int digit = HexDigit(token[i + d]);
                code = digit < 0 ? -1 : code * 16 + digit;
            }
            if (code >= 0 && code < 0x80) {
                name += static_cast<char>(code);
                i += 4;
                continue;
            }
        }
        name += escaped;
    }
    return name;
}

// The raw content of a string token cut to `kept` characters without splitting an escape sequence.
std::string_view CutContent(std::string_view content, std::size_t kept) {
    // Needs content at least `kept` long, which ShortenedBodyToken ensures by returning shorter
    // tokens whole.
    std::size_t cut = kept;
    for (std::size_t i = 0; i < cut; ++i) {
        if (content[i] != '\\') continue;
        const std::size_t length = i + 1 < content.size() && content[i + 1] == 'u' ? 6 : 2;
        if (i + length > cut) {
            cut = i;
            break;
        }
        i += length - 1;
    }
    return content.substr(0, cut);
}

std::string ShortenedBodyToken(std::string_view token) {
    const bool closed = token.size() >= 2 && token.back() == '"';
    const std::string_view content = token.substr(1, token.size() - (closed ? 2 : 1));
    if (content.size() <= CallTextRedaction::BodyKept) return std::string(token);
    // The count is of raw characters, escapes as written, and a token cut short gets a closing
    // quote here.
    return "\"" + std::string(CutContent(content, CallTextRedaction::BodyKept)) + "...<" +
           std::to_string(content.size()) + " chars>\"";
}

} // namespace

bool CallTextRedaction::IsSecretMember(std::string_view name) {
    for (std::string_view secret : SecretMembers)
        if (name == secret) return true;
    return false;
}

std::string CallTextRedaction::ShortenBody(std::string_view body) {
    if (body.size() <= BodyKept) return std::string(body);
    return std::string(body.substr(0, BodyKept)) + "...<" + std::to_string(body.size()) + " chars>";
}

std::string CallTextRedaction::RedactReaderMessage(std::string_view message) {
    const std::size_t quoted = message.find("; last read:");
    return std::string(quoted == std::string_view::npos ? message : message.substr(0, quoted));
}

std::string CallTextRedaction::Redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const std::size_t tokenEnd = StringEnd(text, i);
        const std::string_view token = text.substr(i, tokenEnd - i);
        out += token;
        i = tokenEnd;
        const std::size_t colon = SkipBlanks(text, i);
        // No colon means that the string was a value; `i` still stands at the token's end, so the
        // blanks after it are copied by the loop.
        if (colon >= text.size() || text[colon] != ':') continue;
        const std::string name = MemberName(token);
        const bool secret = IsSecretMember(name);
        // Leaves `i` before the colon, so the loop goes on into the value and meets any members
        // inside it.
        if (!secret && name != BodyMember) continue;
        const std::size_t valueStart = SkipBlanks(text, colon + 1);
        out += text.substr(i, valueStart - i);
        const std::size_t valueEnd = ValueEnd(text, valueStart);
        const std::string_view value = text.substr(valueStart, valueEnd - valueStart);
        if (secret) {
            // Numbers, objects and arrays also become one quoted marker, while an absent value
            // adds nothing.
            if (!value.empty()) out += "\"" + std::string(Marker) + "\"";
        } else if (!value.empty() && value.front() == '"') {
            out += ShortenedBodyToken(value);
        } else {
            out += value;
        }
        // Resumes after the whole value, so nothing inside a replaced object or array is copied.
        i = valueEnd;
    }
    return out;
}

} // namespace Tamsel::Core
