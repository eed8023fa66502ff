#pragma once

namespace Tamsel::Brovan::People {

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
};

} // namespace Tamsel::Brovan::People
