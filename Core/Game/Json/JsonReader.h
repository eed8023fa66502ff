#pragma once

#include "Core/Game/Json/JsonCursor.h"
#include "Core/Game/Json/JsonNode.h"
#include "Core/Game/Json/JsonSettings.h"

#include <string_view>

namespace Tamsel::Json {

// The state of one read: its settings and its place in the document. Codecs take values from Nodes and
// report what does not fit through Fail or Mismatch, which end the read.
class Reader : public JsonCursor {
public:
    explicit Reader(const JsonSettings& settings) : JsonCursor(JsonError::Kind::Read), settings(&settings) {}

    const JsonSettings& Settings() const { return *settings; }
    bool TypeNames() const { return settings->typeNames; }

    // "expected an integer, got the string \"abc\"".
    [[noreturn]] void Mismatch(const Node& node, std::string_view expected) const;

private:
    const JsonSettings* settings;
};

} // namespace Tamsel::Json
