#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerPersistentData.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

// The cooldowns that lock a wait after a video, and the videos each wait has used. A progress id names one wait
// (a room build: the zone id, "_" and the level it is built from; an investigation: its id); the maximum
// progress time is the wait's full duration.
class IProgressTimeReducerSystem {
public:
    virtual ~IProgressTimeReducerSystem() = default;
    virtual std::int32_t GetReductionTime(std::int32_t timeRemaining) const = 0;
    // Whole seconds left of the wait's cooldown, rounded up; 0 without one.
    virtual std::int32_t GetRemainingCooldown(const std::string& progressId) const = 0;
    // Locks the wait for its tier's cooldown and counts one more video for it.
    virtual void StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual ProgressTimeReducerPersistentData GeneratePersistentData() const = 0;
    virtual void LoadPersistentData(const ProgressTimeReducerPersistentData& record) = 0;
    // The tier's video limit for the full duration minus the videos the wait has used.
    virtual std::int32_t GetRemainingAds(const std::string& progressId, std::int32_t maxProgressTime) const = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
