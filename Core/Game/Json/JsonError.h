#pragma once

#include <string>

namespace Tamsel::Json {

// What went wrong in a JSON read or write, and where.
struct JsonError {
    enum class Kind {
        Syntax, // the text is not JSON (truncated, malformed, a number too large for any type)
        Read,   // JSON, but it does not fit the type read (wrong kind, out of range, unknown type name)
        Write   // the value has no JSON form (a date before 1970, a subtype without a registered name)
    };

    Kind kind = Kind::Read;
    // What, without the place: "4294967296 is out of range for a 32-bit integer".
    std::string message;
    // Where in the document: "zones.Z1.slots[2].level"; empty for the root and for syntax errors, whose
    // message carries the line and column.
    std::string path;

    // "zones.Z1.level: 4294967296 is out of range for a 32-bit integer", or the message alone at the root.
    std::string ToString() const;
};

} // namespace Tamsel::Json
