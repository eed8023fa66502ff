#pragma once

namespace Tamsel::Analytics {

// The player's server-side statistics sent with the attribution service's custom data.
class IAttributionStatisticsCollector {
public:
    virtual ~IAttributionStatisticsCollector() = default;
    virtual float GetFirstVersion() const = 0;
    virtual int GetTotalPurchases() const = 0;
    virtual int GetTotalSessions() const = 0;
    virtual int GetBoughtGems() const = 0;
    virtual int GetEarnedGems() const = 0;
    virtual int GetSpentGems() const = 0;
    virtual int GetAdsViewed() const = 0;
    virtual float GetTotalUsd() const = 0;
};

} // namespace Tamsel::Analytics
