/*
 * Words a kind mismatch from the expected type and the node's own description.
 */
#include "Core/Game/Json/JsonReader.h"

#include <string>

namespace Tamsel::Json {

void Reader::Mismatch(const Node& node, std::string_view expected) const {
    Fail("expected " + std::string(expected) + ", got " + node.Describe());
}

} // namespace Tamsel::Json
