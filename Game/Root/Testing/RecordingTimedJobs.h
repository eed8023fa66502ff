/*
 * Acts as a registry that stays empty: both ways of creating a job give null and lookups find
 * nothing. None of these calls is traced; the entries come from RecordedTicked.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// Holds no jobs: the game root only drives the registry.
struct RecordingTimedJobs : RecordedTicked<Tamsel::TimedJobs::ITimedJobsSystem> {
    using RecordedTicked::RecordedTicked;
    using Job = std::shared_ptr<Tamsel::TimedJobs::TimedJobController>;
    std::vector<Tamsel::TimedJobs::TimedJobController*> CurrentJobs() const override { return {}; }
    // The listener is dropped along with the request, so it hears no events from here, and the
    // caller has to cope with a null job.
    Job Create(float, Tamsel::TimedJobs::TimedJobEffects, Tamsel::TimedJobs::ITimedJobEventsListener*) override {
        return nullptr;
    }
    Job CreateWithSpeedFactor(float, Tamsel::TimedJobs::TimedJobEffects,
                              std::shared_ptr<Tamsel::TimedJobs::ITimedJobSpeedFactorService>,
                              Tamsel::TimedJobs::ITimedJobEventsListener*) override {
        return nullptr;
    }
    Job Find(std::int32_t) const override { return nullptr; }
    // The filter is not called, as there is no job to try it on.
    std::vector<Tamsel::TimedJobs::TimedJobController*> Find(const Filter&) const override { return {}; }
};

} // namespace Tamsel::Brovan::Game::Testing
