/*
 * Writes and reads the components of a vector through a bare float pointer and a count, so one
 * pair of functions serves both sizes. The count also indexes names, so it must not exceed 3.
 */
#include "Core/Game/Json/VectorConverter.h"

#include "Core/Game/Json/JsonScalars.h"

#include <string_view>

namespace Tamsel::Json::detail {

namespace {
constexpr std::string_view names[] = {"x", "y", "z"};
}

void WriteVector(const float* components, std::size_t count, Writer& w) {
    w.BeginObject();
    for (std::size_t i = 0; i < count; ++i) {
        w.Key(names[i]);
        w.Float(components[i]);
    }
    w.EndObject();
}

void ReadVector(const Node& node, float* components, std::size_t count, Reader& r) {
    if (!node.IsObject()) r.Mismatch(node, "an object");
    // A component the object leaves out stays 0: {"y": 2} read with count 2 gives (0, 2).
    for (std::size_t i = 0; i < count; ++i) components[i] = 0.0f;
    for (std::size_t m = 0; m < node.Size(); ++m)
        for (std::size_t i = 0; i < count; ++i)
            if (node.Key(m) == names[i]) {
                auto at = r.Enter(names[i]);
                components[i] = ReadFloat(node.Value(m), r);
            }
}

} // namespace Tamsel::Json::detail
