#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Platform::Engine {

// The layers objects stand on (SceneObject::layer), by index 0 to 31, and masks of them. The names are the
// project's: "Default" 0, "UI" 5, "Gameplay" 8.
struct LayerMask {
    static constexpr std::uint32_t All = 0xffffffffu;

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; names that are no layer add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(std::uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
    }
};

} // namespace Platform::Engine
