#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tamsel::Core {

// Keeps secrets out of the request and reply texts that reach logs, debug entries and analytics: the values
// of "session", "receipt", "key" and the push "token" (at any depth) become "<redacted>", and a save "body"
// longer than BodyKept characters keeps only its start. The text is scanned, not parsed, so that a reply cut
// short or otherwise broken is redacted too; everything else stays byte for byte as it was.
class CallTextRedaction {
public:
    static constexpr std::string_view Marker = "<redacted>";
    static constexpr std::size_t BodyKept = 24;

    static std::string Redact(std::string_view text);

    // Members whose values never leave the call.
    static bool IsSecretMember(std::string_view name);
    // A JSON reader's message without the piece of text it quotes as "last read", which may be a secret.
    static std::string RedactReaderMessage(std::string_view message);
    // "body": the first BodyKept characters followed by "...<N chars>" when it is longer.
    static std::string ShortenBody(std::string_view body);
};

} // namespace Tamsel::Core
