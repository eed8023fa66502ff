/*
 * Pairs a traced season with the system that owns it. The system answers from three flags that do
 * not depend on each other, and hands out its one season only while `exists` is set. Calls on that
 * season are recorded under the part name "season".
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonPorts.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonsSystem.h"

namespace Tamsel::Brovan::Game::Testing {

// The current season, which never starts.
struct RecordingSeason : TracePart, Brovan::Season::Testing::DoNothingSeasonPorts, Brovan::Season::SeasonController {
    // Bases are built in the order the struct lists them, so the ports base is ready before
    // MakePorts runs for SeasonController.
    RecordingSeason(CallTrace& calls, std::string part)
        : TracePart(calls, std::move(part)), SeasonController(MakeModel(), MakePorts()) {}
    // Refuses a forced start as well; only the entry differs.
    bool TryStartSeason(bool forceStart) override {
        Record(forceStart ? "TryStartSeason forced" : "TryStartSeason");
        return false;
    }
    void RecheckClaimedPrizes() override { Record("RecheckClaimedPrizes"); }
    void OnSeasonMilestoneAchieved() override { Record("OnSeasonMilestoneAchieved"); }
};

// A season exists, is active or is over as set.
struct RecordingSeasons : RecordedTicked<Brovan::Season::Testing::DoNothingSeasonsSystem> {
    using RecordedTicked::RecordedTicked;
    bool HasSeason() const override { return exists; }
    bool IsSeasonActive() const override { return active; }
    bool IsPostSeasonActive() const override { return postSeasonActive; }
    Brovan::Season::SeasonController* CurrentSeason() const override {
        // The getter is const but returns a mutable season, hence the cast; it relies on the
        // RecordingSeasons object itself not being const.
        return exists ? const_cast<RecordingSeason*>(&current) : nullptr;
    }
    bool exists = false, active = false, postSeasonActive = false;
    RecordingSeason current{calls, "season"};
};

} // namespace Tamsel::Brovan::Game::Testing
