#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace Tamsel::Walk {

// Told by the walk module about one unit's walk, on the main thread.
class INavigationEventsListener {
public:
    virtual ~INavigationEventsListener() = default;

    // The walk has reached the end of its path.
    virtual void OnNavigationCompleted() = 0;
    // A new segment has begun (also when a walk starts); the direction is that segment's (zero when the
    // walk has none), for turning the unit.
    virtual void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) = 0;
    // No walk: the path could not be found, or the unit cannot walk.
    virtual void OnNavigationError(const std::string& errorMessage) = 0;
};

} // namespace Tamsel::Walk
