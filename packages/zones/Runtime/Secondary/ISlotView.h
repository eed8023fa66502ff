#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Tamsel::Zones {

// A slot's object in a zone's view: a place that one person holds at a time.
class ISlotView {
public:
    virtual ~ISlotView() = default;

    // Expires when the slot view is gone (with the level template that held it, or its scene); a view that
    // gives none (empty) is taken to outlive its slot.
    virtual std::weak_ptr<const void> LivenessHandle() const { return {}; }

    virtual std::int32_t Type() const = 0;
    // World pose.
    virtual glm::vec3 Position() const = 0;
    virtual glm::quat Rotation() const = 0;
    // Another slot view of the same zone that must be ready before this one can be used, or null.
    virtual ISlotView* SlotDependency() const = 0;
};

} // namespace Tamsel::Zones
