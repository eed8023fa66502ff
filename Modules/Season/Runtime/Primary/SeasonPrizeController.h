#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"

namespace Tamsel::Brovan::Season {

// What one step of the track does when it is claimed; one kind per prize type.
class SeasonPrizeController {
public:
    explicit SeasonPrizeController(SeasonPrizeModel model) : model(std::move(model)) {}
    virtual ~SeasonPrizeController() = default;

    // Remembers what the prize show compares the claim with.
    virtual void RegisterStateBeforeClaim() = 0;
    // The prize as the server's reply gives it.
    virtual void ProcessClaim(const SeasonPrizeModel& response) = 0;
    // For a step claimed before this run.
    virtual void SetAsClaimed() = 0;

    SeasonPrizeModel model;
};

} // namespace Tamsel::Brovan::Season
