#pragma once

#include <vector>

namespace Tamsel::Brovan::Game::Away {

// An office as the time away sees it: its current procedure's duration (without the instant chance) and
// reward, both with their bonuses, and its row's simulation multiplier.
struct AwayOffice {
    bool isBuilt = false;
    bool hasLawyer = false;
    float procedureDuration = 0.0f;
    float simulationMultiplier = 1.0f;
    float reward = 0.0f;
};

// The offices that earn while the player is away, in the zones registry's order (the offices and lawyers
// bind it).
class IAwayOffices {
public:
    virtual ~IAwayOffices() = default;
    virtual std::vector<AwayOffice> Offices() const = 0;
};

// Until offices and their lawyers exist: none earns.
class NoAwayOffices : public IAwayOffices {
public:
    std::vector<AwayOffice> Offices() const override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Away
