#pragma once

// The form of a float colour in a data file, for the records that hold one:
//   Engine::Color          [r, g, b, a], each a finite number, 0 to 1 in normal use
// Kept out of Codec.h so that only those records' units depend on the colour type.

#include "Platform/Engine/Color.h"
#include "Platform/Fields/Codec.h"

#include <cstddef>
#include <string>

namespace Platform::Fields {

template <>
struct Codec<Engine::Color> {
    static bool Read(Value value, Engine::Color& out, ReadContext& context) {
        if (!detail::ExpectArray(value, 4, context)) return false;
        float* channels[] = {&out.r, &out.g, &out.b, &out.a};
        for (std::size_t i = 0; i < 4; ++i) {
            auto scope = context.Index(i);
            if (!Codec<float>::Read(value[i], *channels[i], context)) return false;
        }
        return true;
    }
    static std::string Text(const Engine::Color& c) {
        return "[" + NumberText(c.r) + ", " + NumberText(c.g) + ", " + NumberText(c.b) + ", " + NumberText(c.a) + "]";
    }
};

} // namespace Platform::Fields
