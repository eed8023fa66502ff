#pragma once

namespace Tamsel::Brovan::Game {
struct MarketingStaticModel;
}

namespace Tamsel::Brovan::Game::Marketing {

// Whether a type's investigations let its campaigns start and the type weigh in the draw of clients.
class IMarketingUnlockedService {
public:
    virtual ~IMarketingUnlockedService() = default;
    virtual bool IsMarketingCampaignUnlocked(const MarketingStaticModel& row) const = 0;
    virtual bool IsProcedureUnlocked(const MarketingStaticModel& row) const = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
