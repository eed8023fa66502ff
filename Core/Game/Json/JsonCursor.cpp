/*
 * Guards each step down the document: both Enter overloads check the depth before the path grows,
 * so a refused step is reported at its parent's place.
 */
#include "Core/Game/Json/JsonCursor.h"

#include "Core/Game/Json/JsonFailure.h"

namespace Tamsel::Json {

JsonPath::Scope JsonCursor::Enter(std::string_view key) {
    CheckDepth();
    return path.Enter(key);
}

JsonPath::Scope JsonCursor::Enter(std::size_t index) {
    CheckDepth();
    return path.Enter(index);
}

void JsonCursor::CheckDepth() const {
    // A depth equal to the limit already fails, since the caller is about to add one more.
    if (path.Depth() >= JsonPath::MaxDepth)
        Fail("nested deeper than " + std::to_string(JsonPath::MaxDepth) + " levels");
}

void JsonCursor::Fail(std::string message) const {
    throw detail::JsonFailure(JsonError{kind, std::move(message), path.ToString()});
}

} // namespace Tamsel::Json
