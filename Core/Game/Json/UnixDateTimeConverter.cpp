/*
 * Gets the integer behind a JSON date and words the error for other token kinds. ReadSeconds lets
 * the full 64-bit range through; Read, its caller in the header, then narrows the count to what
 * the target's own duration type can hold.
 */
#include "Core/Game/Json/UnixDateTimeConverter.h"

#include <limits>

namespace Tamsel::Json {

namespace {

// The token kinds as the platform library names them in this message.
const char* TokenName(JsonKind kind) {
    switch (kind) {
    case JsonKind::Null: return "Null";
    case JsonKind::Boolean: return "Boolean";
    case JsonKind::Integer: return "Integer";
    case JsonKind::Float: return "Float";
    case JsonKind::String: return "String";
    // Arrays and objects go by their opening token.
    case JsonKind::Array: return "StartArray";
    case JsonKind::Object: return "StartObject";
    }
    return "None";
}

} // namespace

std::int64_t UnixDateTimeConverter::ReadSeconds(const Node& node, Reader& r) {
    if (node.Kind() != JsonKind::Integer)
        r.Fail(std::string("Unexpected token parsing date. Expected Integer, got ") + TokenName(node.Kind()) + ".");
    return detail::ReadSigned(node, r, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max(), "a date");
}

} // namespace Tamsel::Json
