#pragma once

#include <cstdint>

namespace Tamsel::Brovan::ProgressTimeReducer {

// The tier values of a time; 0 (with an error logged) for a time that no tier holds.
class IProgressTimeReducerConfigProvider {
public:
    virtual ~IProgressTimeReducerConfigProvider() = default;
    virtual std::int32_t GetReductionTime(std::int32_t timeRemaining) const = 0;
    virtual std::int32_t GetCooldown(std::int32_t maxProgressTime) const = 0;
    virtual std::int32_t GetAdsLimit(std::int32_t maxProgressTime) const = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
