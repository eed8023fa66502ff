#pragma once

// The JSON library under the JSON system. Included only by the system's own .cpp files.

#include "Core/Game/Json/JsonNode.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Json::detail {

// Ordered, so that object members (map entries, sheet rows) keep the order of the text.
using Native = nlohmann::ordered_json;

// Parses the whole text into `document`; the library's error message when it is not JSON. Members are
// appended in the order of the text without the library's check for repeated keys, which scans the object
// for every key (quadratic in its size); a repeated key therefore appears twice, and readers take the last.
std::optional<std::string> ParseDocument(std::string_view text, Native& document);

struct NodeAccess {
    static Node Make(const Native& value) { return Node(&value); }
    static const Native& Of(const Node& node) { return *static_cast<const Native*>(node.value); }
};

} // namespace Tamsel::Json::detail
