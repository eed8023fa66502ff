#pragma once

#include <optional>
#include <string_view>

namespace Platform::Engine {

// The shaders' global values. Headless there is nothing to draw, so the values are only kept, for the code
// and tests that read them back. Main thread only.
class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    // The value last set under the name; 0 when none was set.
    static float GetGlobalFloat(std::string_view name);
    // Whether a value was ever set under the name (since the last ClearGlobals).
    static std::optional<float> FindGlobalFloat(std::string_view name);
    // Forgets every value; for tests.
    static void ClearGlobals();
};

} // namespace Platform::Engine
