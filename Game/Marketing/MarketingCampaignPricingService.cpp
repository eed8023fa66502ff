/*
 * Prices a marketing campaign and takes the money for it. The price is computed from the type's
 * row, the current prestige rank and the bonuses each time it is asked, and nothing is cached.
 * Buying first makes sure that the row holds a cost, then spends that same price through the money
 * controller, whose answer decides whether the campaign may start.
 */
#include "Game/Marketing/MarketingCampaignPricingService.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Marketing/eMarketingCampaignAggressiveness.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <cmath>

namespace Tamsel::Brovan::Game::Marketing {

using Platform::Engine::Log;

MarketingCampaignPricingService::MarketingCampaignPricingService(Platform::DI::DiContainer& container)
    : MarketingCampaignPricingService(Collaborators{
          container.Resolve<IMarketingStaticModelProvider>(), container.Resolve<Prestige::IPrestigeRankProvider>(),
          container.Resolve<Bonuses::BrovanBonusesService>(), container.Resolve<Currency::ICurrencyService>()}) {}

std::int32_t MarketingCampaignPricingService::GetPriceForCampaign(const std::string& procedureType,
                                                                  std::int32_t aggressiveness) const {
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    // The test for a negative value comes before the cast, which would turn it into a huge index.
    if (!row || aggressiveness < 0 || static_cast<std::size_t>(aggressiveness) >= row->baseCost.size()) return 0;
    const auto rank = c.ranks.GetCurrentPrestigeRankStaticModel();
    // Without a rank the base cost is asked, so that a campaign is never free by a gap in the data.
    const float rankMultiplier = rank ? rank->marketingMultiplier : 1.0f;
    if (!rank) Log::Error("#Marketing# no prestige rank: a campaign costs its base price");
    // A cost of 5 with a rank multiplier of 0.5 and no price bonus makes 2.5, which rounds to 2; a
    // cost of 7 makes 3.5, which rounds to 4.
    const float price = row->baseCost[static_cast<std::size_t>(aggressiveness)] * rankMultiplier *
                        c.bonuses.GetMarketingPriceMultiplier();
    // The default rounding mode rounds half to even.
    return static_cast<std::int32_t>(std::nearbyint(price));
}

bool MarketingCampaignPricingService::PurchaseCampaign(const std::string& procedureType, std::int32_t aggressiveness) {
    // A campaign without a price of its own would start free (and replace a paid one): refused.
    const std::string_view name = AggressivenessName(aggressiveness);
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    // GetPriceForCampaign answers 0 for these same gaps, so they have to be caught before anything
    // is spent.
    if (name.empty() || !row || static_cast<std::size_t>(aggressiveness) >= row->baseCost.size()) {
        Log::Error("#Marketing# a campaign for " + procedureType + " at aggressiveness " +
                   std::to_string(aggressiveness) + " has no price in the rows: it is not started");
        return false;
    }
    Tamsel::Currency::ICurrencyController* money = c.currencies.MoneyController();
    // Without a money controller nothing can be paid, so the purchase fails.
    if (!money) return false;
    const std::string itemId = procedureType + "_" + std::string(name);
    return money->SpendAmount(GetPriceForCampaign(procedureType, aggressiveness), ITEM_TYPE, itemId, "");
}

} // namespace Tamsel::Brovan::Game::Marketing
