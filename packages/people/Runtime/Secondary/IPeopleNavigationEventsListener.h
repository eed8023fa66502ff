#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace Tamsel::People {

class PeopleController;

// Told by a person's navigation how its walks and turns go.
class IPeopleNavigationEventsListener {
public:
    virtual ~IPeopleNavigationEventsListener() = default;
    virtual void OnTargetPointReached(PeopleController& person) = 0;
    // A new segment of the walk began; the direction is laid flat on the ground (zero when it is vertical).
    virtual void OnPathNodeReached(PeopleController& person, const glm::vec3& directionNextNode) = 0;
    virtual void OnLookDirectionReached(PeopleController& person) = 0;
    virtual void OnNavigationError(const std::string& errorMessage) = 0;
};

} // namespace Tamsel::People
