/*
 * Declares a facade that owns no sale data and reads everything through a bundle of borrowed
 * collaborators. One constructor takes the bundle as it is, which lets tests pass fakes, and the
 * other fills it from the container. Questions of time and activity go to the provider and the
 * clock. The dressing getters each hand a name pattern or a text suffix to one of three private
 * helpers, which find the sale's row and do the lookup.
 */
#pragma once

#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Sales/ISaleDynamicModelProvider.h"

#include <functional>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
class ITimeProvider;
} // namespace Tamsel::Core::Game::Utils
namespace Tamsel::Brovan::Session {
class ISessionService;
}
namespace Tamsel::Brovan::Game {
struct BrovanInAppStaticModel;
}

namespace Tamsel::Brovan::Game::Sales {

// The game's sales as its menus and widgets show them. Times are the server clock's seconds.
class UISalesAdapter : public IUISalesAdapter {
public:
    // The localization sheet in which Text looks up titles, button labels and tags.
    static constexpr const char* Sheet = "SALES";

    // The references and the raw pointer are not owned, so what they refer to must outlive the
    // adapter.
    struct Collaborators {
        const Session::ISessionService& sessions;
        // The shop adapter's check: every manager of the pack is had already (false for a pack without any).
        std::function<bool(const BrovanInAppStaticModel*)> hasAllInAppManagers;
        const Core::Game::Base::Model::IGameStaticModel& gameData;
        // Has to agree with the provider's clock: if this one ran ahead, a sale could be listed as
        // active and yet show 0 seconds left.
        const Core::Game::Utils::ITimeProvider& serverClock;
        const ISaleDynamicModelProvider& provider;
        const Core::Game::Utils::IColorLibrary& colors;
        // Missing: no sprites.
        Core::Game::AssetsProviders::IAssetProvider* assets;
        // The remote switch "sales_ses": the sessions before sales are shown.
        std::function<int()> minSessionsToShowSales;
    };

    explicit UISalesAdapter(Collaborators collaborators) : c(std::move(collaborators)) {}
    explicit UISalesAdapter(Platform::DI::DiContainer& container);

    bool ShouldSalesBeVisible() const override;
    // Builds a new list at each call, so code that needs several answers about one moment should
    // keep a single list.
    std::vector<Sale> GetActiveSales() const override { return c.provider.GetActiveSales(); }
    bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const override;
    std::shared_ptr<BrovanSaleInfoStaticModel> GetSaleInfo(const std::string& saleId) const override;
    bool AreActiveSales() const override { return !GetActiveSales().empty(); }
    int GetSaleTimeLeft(const BrovanSaleDynamicModel& sale) const override;
    Sale GetActiveSaleNearestToCompletion() const override;

    Platform::Engine::Color GetSaleWidgetLightColor(const std::string& saleId) const override;
    Platform::Engine::Color GetSaleWidgetDarkColor(const std::string& saleId) const override;
    Platform::Engine::Color GetSaleButtonColor(const std::string& saleId) const override;
    Platform::Engine::Color GetSalePatternColor(const std::string& saleId) const override;
    SpritePtr GetSaleBackgroundSprite(const std::string& saleId) const override;
    SpritePtr GetSaleBannerSprite(const std::string& saleId) const override;
    SpritePtr GetSaleButtonSprite(const std::string& saleId) const override;
    SpritePtr GetSaleBigSprite(const std::string& saleId) const override;
    std::string GetSaleTitle(const std::string& saleId) const override;
    std::string GetSaleButtonLabel(const std::string& saleId) const override;
    std::string GetSaleTagLabel(const std::string& saleId) const override;

private:
    // The pattern holds "{0}" where the row's visual index goes.
    Platform::Engine::Color Colour(const std::string& saleId, const std::string& pattern) const;
    SpritePtr SpriteOf(const std::string& saleId, const std::string& pattern) const;
    // The suffix brings its own underscore, as in "_TAG", because the key is joined without a
    // separator.
    std::string Text(const std::string& saleId, const char* suffix) const;

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Sales
