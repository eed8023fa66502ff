/*
 * Answers questions about sales from three fields that the test sets. The fields are not checked
 * against each other, so sales can be active while not visible. Texts come back empty and sprites
 * null for every sale id, which leaves the list, the visible flag and the buyable ids as the only
 * things a test can vary.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Sales/IUISalesAdapter.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// The sales shown when `visible`: `active`, of which those in `buyable` can be bought. Records nothing.
struct RecordingSales : Sales::IUISalesAdapter {
    bool ShouldSalesBeVisible() const override { return visible; }
    // The vector is copied but the models are shared, so callers see the test's own sale objects.
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const override { return active; }
    // Matched by id alone: a sale need not be in `active` to be buyable, and with the set left
    // empty none is.
    bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const override { return buyable.contains(sale.id); }
    std::shared_ptr<BrovanSaleInfoStaticModel> GetSaleInfo(const std::string&) const override { return nullptr; }
    // Follows the list and ignores `visible`.
    bool AreActiveSales() const override { return !active.empty(); }
    int GetSaleTimeLeft(const BrovanSaleDynamicModel&) const override { return 0; }
    // Every sale has 0 time left here, so list order decides: the first one is returned, or null
    // when there is none.
    Sale GetActiveSaleNearestToCompletion() const override { return active.empty() ? nullptr : active.front(); }
    Platform::Engine::Color GetSaleWidgetLightColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSaleWidgetDarkColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSaleButtonColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSalePatternColor(const std::string&) const override { return {}; }
    SpritePtr GetSaleBackgroundSprite(const std::string&) const override { return nullptr; }
    SpritePtr GetSaleBannerSprite(const std::string&) const override { return nullptr; }
    SpritePtr GetSaleButtonSprite(const std::string&) const override { return nullptr; }
    SpritePtr GetSaleBigSprite(const std::string&) const override { return nullptr; }
    std::string GetSaleTitle(const std::string&) const override { return {}; }
    std::string GetSaleButtonLabel(const std::string&) const override { return {}; }
    std::string GetSaleTagLabel(const std::string&) const override { return {}; }
    bool visible = false;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> active;
    std::set<std::string> buyable;
};

} // namespace Tamsel::Brovan::Game::Testing
