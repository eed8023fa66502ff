/*
 * Turns layer names into indices and bit masks: "UI" and "Gameplay" together give bits 5 and 8,
 * 0x120, while an unknown name's -1 is skipped before the shift.
 */
#include "Platform/Engine/LayerMask.h"

namespace Platform::Engine {

int LayerMask::NameToLayer(std::string_view name) {
    if (name == "Default") return 0;
    if (name == "UI") return 5;
    if (name == "Gameplay") return 8;
    return -1;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
    return mask;
}

} // namespace Platform::Engine
