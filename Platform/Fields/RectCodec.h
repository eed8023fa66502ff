#pragma once

// The form of a rectangle in a data file, for the records that hold one:
//   Engine::Rect           [x, y, width, height], each a finite number
// Kept out of Codec.h so that only those records' units depend on the rectangle type.

#include "Platform/Engine/Rect.h"
#include "Platform/Fields/Codec.h"

#include <cstddef>
#include <string>

namespace Platform::Fields {

template <>
struct Codec<Engine::Rect> {
    static bool Read(Value value, Engine::Rect& out, ReadContext& context) {
        if (!detail::ExpectArray(value, 4, context)) return false;
        float* parts[] = {&out.x, &out.y, &out.width, &out.height};
        for (std::size_t i = 0; i < 4; ++i) {
            auto scope = context.Index(i);
            if (!Codec<float>::Read(value[i], *parts[i], context)) return false;
        }
        return true;
    }
    static std::string Text(const Engine::Rect& r) {
        return "[" + NumberText(r.x) + ", " + NumberText(r.y) + ", " + NumberText(r.width) + ", " +
               NumberText(r.height) + "]";
    }
};

} // namespace Platform::Fields
