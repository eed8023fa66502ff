#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Tamsel::Queue {

class IQueueElement;

struct QueueConstants {
    static constexpr std::int32_t INVALID_INDEX = -1;
    static constexpr IQueueElement* NO_ELEMENT = nullptr;
    // The waiting time of an element that is not in the line.
    static constexpr float NO_TIME = -1.0f;
    // Where a view without points sends everyone.
    static constexpr glm::vec3 INVALID_QUEUE_POSITION{999.0f, 999.0f, 999.0f};
    static constexpr glm::quat INVALID_QUEUE_ROTATION{999.0f, 999.0f, 999.0f, 999.0f};
};

} // namespace Tamsel::Queue
