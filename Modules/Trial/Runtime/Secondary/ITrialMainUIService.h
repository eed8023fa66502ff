#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Trial {

// The trial's header: the turn dial and the verdict bar.
class ITrialMainUIService {
public:
    virtual ~ITrialMainUIService() = default;
    // Both return the seconds the trial then waits.
    virtual float SetTurns(std::int32_t turnActual, std::int32_t turnMax) = 0;
    virtual float SetActualVeredict(float veredictCounter) = 0;
    virtual void OnTurnsStart() = 0;
};

} // namespace Tamsel::Brovan::Trial
