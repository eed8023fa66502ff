#pragma once

#include "Core/Game/Json/JsonError.h"
#include "Core/Game/Json/JsonPath.h"

#include <string>
#include <string_view>

namespace Tamsel::Json {

// The place of a read or a write in the document, and the way out of it when something does not fit.
class JsonCursor {
public:
    // Enters a member or element; refuses to go deeper than JsonPath::MaxDepth.
    JsonPath::Scope Enter(std::string_view key);
    JsonPath::Scope Enter(std::size_t index);
    // Ends the whole read or write with this error at the current place. The JSON system's entry point
    // returns it to the caller; nothing is thrown past it.
    [[noreturn]] void Fail(std::string message) const;
    std::string Where() const { return path.ToString(); }

protected:
    explicit JsonCursor(JsonError::Kind kind) : kind(kind) {}

private:
    void CheckDepth() const;

    JsonError::Kind kind;
    JsonPath path;
};

} // namespace Tamsel::Json
