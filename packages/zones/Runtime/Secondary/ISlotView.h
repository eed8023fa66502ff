#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Tamsel::Zones {

// A slot's object in a zone's view: a place that one person holds at a time.
class ISlotView {
public:
    virtual ~ISlotView() = default;

    virtual std::int32_t Type() const = 0;
    // World pose.
    virtual glm::vec3 Position() const = 0;
    virtual glm::quat Rotation() const = 0;
    // Another slot view of the same zone that must be ready before this one can be used, or null.
    virtual ISlotView* SlotDependency() const = 0;
};

} // namespace Tamsel::Zones
