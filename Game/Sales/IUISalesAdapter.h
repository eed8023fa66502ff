#pragma once

#include "Game/Model/Records/BrovanSaleDynamicModel.h"
#include "Game/Model/Rows/BrovanSaleInfoStaticModel.h"
#include "Platform/Engine/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Sprite;
}

namespace Tamsel::Brovan::Game::Sales {

// The facade through which menus and steps read the timed sales: which are shown, how long each has left, and
// the texts, colours and sprites that dress each (by its "salesInfo" row). A sale's pack is bought through the
// shop adapter.
class IUISalesAdapter {
public:
    using Sale = std::shared_ptr<BrovanSaleDynamicModel>;
    using SpritePtr = std::shared_ptr<Platform::Engine::Sprite>;

    virtual ~IUISalesAdapter() = default;
    // False until the session count reaches the switch-controlled minimum, then whether any sale is active.
    virtual bool ShouldSalesBeVisible() const = 0;
    // The active sales, in the provider's order.
    virtual std::vector<Sale> GetActiveSales() const = 0;
    // False when the player already has every manager of the sale's in-app pack.
    virtual bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const = 0;

    virtual std::shared_ptr<BrovanSaleInfoStaticModel> GetSaleInfo(const std::string& saleId) const = 0;
    virtual bool AreActiveSales() const = 0;
    // Seconds to the sale's end by the server clock; never below 0.
    virtual int GetSaleTimeLeft(const BrovanSaleDynamicModel& sale) const = 0;
    // The active sale that ends first; null when none is active.
    virtual Sale GetActiveSaleNearestToCompletion() const = 0;

    // Dressing, by the sale's "salesInfo" row (white, null or empty without one).
    virtual Platform::Engine::Color GetSaleWidgetLightColor(const std::string& saleId) const = 0;
    virtual Platform::Engine::Color GetSaleWidgetDarkColor(const std::string& saleId) const = 0;
    virtual Platform::Engine::Color GetSaleButtonColor(const std::string& saleId) const = 0;
    virtual Platform::Engine::Color GetSalePatternColor(const std::string& saleId) const = 0;
    virtual SpritePtr GetSaleBackgroundSprite(const std::string& saleId) const = 0;
    virtual SpritePtr GetSaleBannerSprite(const std::string& saleId) const = 0;
    virtual SpritePtr GetSaleButtonSprite(const std::string& saleId) const = 0;
    virtual SpritePtr GetSaleBigSprite(const std::string& saleId) const = 0;
    virtual std::string GetSaleTitle(const std::string& saleId) const = 0;
    virtual std::string GetSaleButtonLabel(const std::string& saleId) const = 0;
    virtual std::string GetSaleTagLabel(const std::string& saleId) const = 0;
};

} // namespace Tamsel::Brovan::Game::Sales
