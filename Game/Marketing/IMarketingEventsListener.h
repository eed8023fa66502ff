#pragma once

namespace Tamsel::Brovan::Game {
struct MarketingCampaignModel;
}

namespace Tamsel::Brovan::Game::Marketing {

// What marketing reports of its campaigns, after its own state changed.
class IMarketingEventsListener {
public:
    virtual ~IMarketingEventsListener() = default;
    virtual void OnMarketingCampaignStart(const MarketingCampaignModel& campaign) = 0;
    virtual void OnMarketingCampaignEnd(const MarketingCampaignModel& campaign) = 0;
    virtual void OnMarketingCampaignCancelled() = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
