#pragma once

#include "Platform/Fields/Fields.h"

#include <string>

namespace Platform::Tween {

// A clip of authored motion, known here only by its name and its length in seconds.
struct AnimationClip {
    std::string name;
    float length = 0.0f;

    bool IsEmpty() const { return name.empty(); }

    static void DescribeFields(Fields::Fields<AnimationClip>& f) {
        f("name", &AnimationClip::name);
        f("length", &AnimationClip::length).Min(0);
    }
};

} // namespace Platform::Tween
