#pragma once

#include <glm/vec3.hpp>

namespace Tamsel::Queue {

// Someone standing in a line.
class IQueueElement {
public:
    virtual ~IQueueElement() = default;
    virtual bool HasCustomTimeOut() const = 0;
    // Go and stand at this world position.
    virtual void OnAssignQueuePosition(const glm::vec3& worldPoint) = 0;
    // You left the line at its front.
    virtual void OnFinishQueue() = 0;
    // The line was closed with you in it.
    virtual void OnCloseQueue() = 0;
    // You waited longer than your time-out.
    virtual void OnQueueWaitTimeOut() = 0;
    // Seconds.
    virtual float GetCustomTimeOut() const = 0;
};

} // namespace Tamsel::Queue
