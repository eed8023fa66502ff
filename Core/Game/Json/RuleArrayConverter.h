#pragma once

#include "Core/Game/Base/Modules/RuleArray.h"
#include "Core/Game/Json/JsonCodec.h"

namespace Tamsel::Json {

// The rule modules' array as a plain JSON array of its elements (null, booleans, numbers, text). Reading
// takes an array of plain values into a new rule array; an element that is an object or an array is an
// error, and null reads as an empty array.
class RuleArrayConverter {
public:
    static void Write(const tamsel::RuleArray& value, Writer& w);
    static void Read(const Node& node, tamsel::RuleArray& target, Reader& r);
};

template <>
struct Codec<tamsel::RuleArray> : RuleArrayConverter {};

} // namespace Tamsel::Json
