#pragma once

#include "Game/Season/ISeasonUIAdapter.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::InApp {
class IInAppSystem;
}
namespace Tamsel::Managers {
class IManagerService;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
class SeasonController;
struct SeasonStaticModel;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonAnalyticsService;
class IBrovanSeasonPremiumPurchaseService;
class ISeasonMenus;

// The three offers of a season's row: the pass, the season's manager and the pack of both.
struct BrovanSeasonOfferContentProvider {
    // The steps of `prizesVisibleInOffer` in its order; an index outside the track is skipped.
    static SeasonOfferContent GetPremiumPassOfferContent(const Brovan::Season::SeasonController& season);
    static SeasonOfferContent GetManagerOfferContent(const Brovan::Season::SeasonController& season);
    static SeasonOfferContent GetPackOfferContent(const Brovan::Season::SeasonController& season);
};

// The season's facade for the menus, the shop cards and the start-up steps: which offers are due, what they hold,
// and their purchases, a pass in one registered on the server before the track catches up.
class SeasonUIAdapter : public ISeasonUIAdapter {
public:
    struct Collaborators {
        Brovan::Season::ISeasonsSystem& seasons;
        const BrovanGameStaticModel& data;
        const Tamsel::Managers::IManagerService& managers;
        Core::InApp::IInAppSystem& inApps;
        IBrovanSeasonPremiumPurchaseService& pendingPass;
        ISeasonMenus& menus;
        BrovanSeasonAnalyticsService* analytics;
    };
    static constexpr const char* PURCHASE_CONTEXT = "SEASON";

    explicit SeasonUIAdapter(Collaborators collaborators) : c(collaborators) {}
    explicit SeasonUIAdapter(Platform::DI::DiContainer& container);

    bool IsSeasonActive() const override;
    int GetCurrentSeasonPoints() const override;
    std::string GetSeasonProcedureTypeIcon() const override;
    // The profile holds this season's pass.
    bool IsSeasonPassPurchased() const;
    bool SeasonHasManagerOffer() const;
    // Every manager of the manager offer's row is hired; a row without managers is not.
    bool HasSeasonManager() const;

    bool ShouldPremiumOfferBeVisible() const override;
    bool ShouldManagerOfferBeVisible() const override;
    bool ShouldPackOfferBeVisible() const override;
    bool ShouldPostSeasonOfferBeVisible() const override;
    SeasonOfferContent GetSeasonPremiumPassOfferContent() const override;
    SeasonOfferContent GetSeasonManagerOfferContent() const override;
    SeasonOfferContent GetSeasonPackOfferContent() const override;
    // The prize show is the season menus' own; nothing is shown yet.
    void TryShowPendingPrizes() override {}

    void TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                const SeasonOfferContent& offer) override;
    void OnPurchaseSuccessful(const SeasonOfferContent& offer);
    void OnPremiumPassPurchaseApplied(const SeasonOfferContent& offer);
    void OnPostSeasonPurchaseSuccessful() override;

private:
    Brovan::Season::SeasonController* Current() const;
    void TellListener();

    Collaborators c;
    std::weak_ptr<ISeasonPremiumPurchaseEventsListener> _purchaseListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Season
