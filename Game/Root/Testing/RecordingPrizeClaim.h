/*
 * Keeps a claim lock and a queue of pending prizes that a test can set and read directly, and
 * traces lock changes and prize checks.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"

namespace Tamsel::Brovan::Game::Testing {

// Locked until unlocked; records "Lock" and "Unlock".
struct RecordingPrizeClaim : RecordedLifeCycle<Season::IBrovanSeasonPrizeClaimService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void SetClaimPrizesLocked(bool value) override {
        locked = value;
        Record(value ? "Lock" : "Unlock");
    }
    bool ClaimPrizesLocked() const override { return locked; }
    void CheckPrizeClaim() override { Record("CheckPrizeClaim"); }
    // Goes through the two overrides, so the trace gets "Unlock" and then "CheckPrizeClaim", and
    // the lock is already open when the check is recorded.
    void EnablePrizeClaim() override {
        SetClaimPrizesLocked(false);
        CheckPrizeClaim();
    }
    // Hands out the queue itself, not a copy, so callers push and pop in place.
    std::deque<std::shared_ptr<Tamsel::Brovan::Season::SeasonPrizeController>>& PendingPrizesCache() override {
        return pending;
    }
    std::deque<std::shared_ptr<Tamsel::Brovan::Season::SeasonPrizeController>> pending;
    bool locked = true;
};

} // namespace Tamsel::Brovan::Game::Testing
