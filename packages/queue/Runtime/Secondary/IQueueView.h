#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Tamsel::Queue {

// The standing points of a line and the point where people join it.
class IQueueView {
public:
    virtual ~IQueueView() = default;
    // The number of standing points.
    virtual std::int32_t Capacity() const = 0;
    virtual void Initialize() = 0;
    virtual glm::vec3 GetQueueWorldPosition(std::int32_t slotIndex) const = 0;
    virtual glm::quat GetQueueWorldRotation(std::int32_t slotIndex) const = 0;
    virtual glm::vec3 GetEntryWorldPoint() const = 0;
    virtual glm::quat GetEntryWorldRotation() const = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Queue
