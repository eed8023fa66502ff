#pragma once

namespace Tamsel::Brovan::Game::TimeToGems {

// The gems that finishing a wait at once costs.
class ITimeToGemsService {
public:
    virtual ~ITimeToGemsService() = default;
    // The price of that many seconds left.
    virtual int GetGemsCost(float time) const = 0;
};

} // namespace Tamsel::Brovan::Game::TimeToGems
