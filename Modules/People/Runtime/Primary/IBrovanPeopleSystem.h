#pragma once

#include <string_view>

namespace Tamsel::Brovan::People {

class BrovanPeopleController;

// The game's entry to the people registry: every character is made through it.
class IBrovanPeopleSystem {
public:
    virtual ~IBrovanPeopleSystem() = default;
    // Initialises the people requests service and the people module.
    virtual void Initialize() = 0;
    // Ticks the people module.
    virtual void Tick(float deltaTime) = 0;
    // Disposes the people module and cancels all people requests.
    virtual void Dispose() = 0;
    // A new person of that row, registered and not yet in the world; null when none can be made or it is not a
    // game person.
    virtual BrovanPeopleController* CreateController(std::string_view staticId) = 0;
    virtual void Remove(BrovanPeopleController& controller) = 0;
    // Before the zones and the timed jobs are disposed: every machine is disabled and every person lets go of its
    // zone, slot and job, so that disposing the people afterwards touches none of them.
    virtual void ReleaseWorld() = 0;
};

} // namespace Tamsel::Brovan::People
