#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

// What the video buttons of a wait show.
class IUiProgressTimeReducerService {
public:
    virtual ~IUiProgressTimeReducerService() = default;
    virtual std::int32_t GetReductionTime(std::int32_t remainingTime) const = 0;
    virtual std::int32_t GetRemainingCooldown(const std::string& progressId) const = 0;
    // Some video is left for the wait.
    virtual bool CanShowAds(const std::string& progressId, std::int32_t maxProgressTime) const = 0;
    // The localised "UI_ADS", the videos left and the limit: "Ads 3/5".
    virtual std::string GetAdsWatchedText(const std::string& progressId, std::int32_t maxProgressTime) const = 0;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
