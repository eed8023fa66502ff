#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {

// What an animator tells about one of its states.
struct AnimatorStateInfo {
    std::string name;
    // Seconds of the state's clip; 0 for a state that holds until it is left.
    float length = 0.0f;
    // Clip time in lengths: 1 at the end of the first play.
    float normalizedTime = 0.0f;

    bool IsName(std::string_view value) const { return name == value; }
};

} // namespace Platform::Engine
