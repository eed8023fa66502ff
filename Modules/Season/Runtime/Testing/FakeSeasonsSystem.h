#pragma once

#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonPorts.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonsSystem.h"

namespace Tamsel::Brovan::Season::Testing {

// A current season that counts its milestone checks.
struct CountingSeason : DoNothingSeasonPorts, SeasonController {
    CountingSeason() : SeasonController(MakeModel(), MakePorts()) {}
    void OnSeasonMilestoneAchieved() override { ++milestones; }
    int milestones = 0;
};

// A season exists; it is under way, in its post-season or over as set.
struct FakeSeasonsSystem : DoNothingSeasonsSystem {
    bool HasSeason() const override { return true; }
    bool IsSeasonActive() const override { return active; }
    bool IsPostSeasonActive() const override { return postSeason; }
    SeasonController* CurrentSeason() const override { return const_cast<CountingSeason*>(&season); }
    bool active = false, postSeason = false;
    CountingSeason season;
};

} // namespace Tamsel::Brovan::Season::Testing
