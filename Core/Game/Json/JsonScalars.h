#pragma once

#include "Core/Game/Json/JsonNode.h"
#include "Core/Game/Json/JsonReader.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::Json::detail {

// The readers of plain values. Like the platform library they are lenient about the token's kind where the
// meaning is plain (a number member takes a string holding a number, a text member takes a number's or a
// boolean's JSON text) and strict about the value: a number that does not fit the member's type is an
// error, never cut down. `what` names the type in messages ("a 32-bit integer").
std::int64_t ReadSigned(const Node& node, Reader& reader, std::int64_t min, std::int64_t max, std::string_view what);
std::uint64_t ReadUnsigned(const Node& node, Reader& reader, std::uint64_t max, std::string_view what);
double ReadDouble(const Node& node, Reader& reader);
float ReadFloat(const Node& node, Reader& reader);
// A boolean, an integer (0 is false) or the text "true" or "false" in any case.
bool ReadBool(const Node& node, Reader& reader);
// null reads as the empty text.
std::string ReadString(const Node& node, Reader& reader);

} // namespace Tamsel::Json::detail
