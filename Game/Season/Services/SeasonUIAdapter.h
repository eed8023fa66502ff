#pragma once

#include "Game/Season/ISeasonUIAdapter.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::InApp {
class IInAppSystem;
}
namespace Tamsel::Core::Game::AssetsProviders {
class IAssetProvider;
}
namespace Tamsel::Core::Game::Utils {
class IColorLibrary;
}
namespace Tamsel::Brovan::Season {
class ISeasonPointsMultiplierService;
class ISeasonsSystem;
class ISeasonTimeProvider;
class SeasonController;
struct SeasonStaticModel;
} // namespace Tamsel::Brovan::Season
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
struct BrovanInAppStaticModel;
} // namespace Tamsel::Brovan::Game
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonAnalyticsService;
class BrovanSeasonCaseService;
class IBrovanSeasonPremiumPurchaseService;
class IBrovanSeasonPrizeClaimService;
class ISeasonMenus;
class SeasonPrizeUIDataProvider;

// The three offers of a season's row: the pass, the season's manager and the pack of both.
struct BrovanSeasonOfferContentProvider {
    // The steps of `prizesVisibleInOffer` in its order; an index outside the track is skipped.
    static SeasonOfferContent GetPremiumPassOfferContent(const Brovan::Season::SeasonController& season);
    static SeasonOfferContent GetManagerOfferContent(const Brovan::Season::SeasonController& season);
    static SeasonOfferContent GetPackOfferContent(const Brovan::Season::SeasonController& season);
};

// The season's facade for the menus, the shop cards and the start-up steps: its state, times and progress, the
// prizes' texts and icons by the provider of their kind, the offers' texts, colours and sprites, which offers are
// due, what they hold, and their purchases (a pass in one registered on the server before the track catches up),
// and the season menus it opens.
class SeasonUIAdapter : public ISeasonUIAdapter {
public:
    struct Collaborators {
        Brovan::Season::ISeasonsSystem& seasons;
        const BrovanGameStaticModel& data;
        // The shop's check: every manager of the in-app row is had already (false for a row without any).
        std::function<bool(const BrovanInAppStaticModel*)> hasAllInAppManagers;
        Core::InApp::IInAppSystem& inApps;
        IBrovanSeasonPremiumPurchaseService& pendingPass;
        ISeasonMenus& menus;
        BrovanSeasonAnalyticsService* analytics;
        // The server clock; missing: every time left is 0.
        const Brovan::Season::ISeasonTimeProvider* clock = nullptr;
        // The prize provider of a kind; null for a kind without one.
        std::function<const SeasonPrizeUIDataProvider*(const std::string&)> providers = {};
        // Missing: no sprites.
        Core::Game::AssetsProviders::IAssetProvider* assets = nullptr;
        // Missing: every colour white.
        const Core::Game::Utils::IColorLibrary* colors = nullptr;
        const Brovan::Season::ISeasonPointsMultiplierService* pointsMultiplier = nullptr;
        BrovanSeasonCaseService* caseService = nullptr;
        // Its queue of prizes to show.
        IBrovanSeasonPrizeClaimService* claims = nullptr;
        // The season offer menus; asked when they open, it may be bound after the adapter is made.
        std::function<UI::IBrovanUISystem*()> ui = {};
        // The post-season offer's product; the remote settings' by default.
        std::function<std::string()> postSeasonInAppId = {};
    };
    static constexpr const char* PURCHASE_CONTEXT = "SEASON";
    static constexpr const char* UI_SHEET = "UI";

    explicit SeasonUIAdapter(Collaborators collaborators);
    explicit SeasonUIAdapter(Platform::DI::DiContainer& container);

    bool IsSeasonActive() const override;
    int GetCurrentSeasonPoints() const override;
    std::string GetSeasonProcedureTypeIcon() const override;
    Brovan::Season::SeasonController* GetCurrentSeason() const override { return Current(); }
    int GetSeasonNumber() const override;
    std::int32_t LastFreePrizeClaimed() const override;
    std::int32_t LastPremiumPrizeClaimed() const override;
    bool IsDynamicDataUpdated() const override;
    // The profile holds this season's pass.
    bool IsSeasonPassPurchased() const override;
    std::int64_t GetSeasonRemainingTime() const override;
    std::int64_t GetPostSeasonRemainingTime() const override;
    std::vector<Prize> GetSeasonPrizes() const override;
    bool IsPrizeClaimed(const Prize& prize) const override;
    bool IsPrizeGoalCompleted(const Prize& prize) const override;
    // A step whose goal is not above the previous one's is at 1 once its goal is reached, else at 0.
    float GetPrizeGoalProgress(const Prize& prize) const override;
    int GetRemainingSeasonGems() const override;
    bool SeasonHasManagerOffer() const override;
    // Every manager of the manager offer's row is had, by the shop's check.
    bool HasSeasonManager() const override;
    std::vector<SpritePtr> GetSeasonSkillSprites() const override;
    std::vector<SpritePtr> GetLastSeasonSkillSprites(int amount) const override;

    std::string GetPrizeStepTitle(const Prize& prize) const override;
    std::string GetPrizeStepDescription(const Prize& prize) const override;
    std::string GetPrizeOfferDescription(const Prize& prize) const override;
    std::string GetPrizeClaimTitle(const Prize& prize) const override;
    std::string GetPrizeClaimSubtitle(const Prize& prize) const override;
    std::string GetPrizeClaimDescription(const Prize& prize) const override;
    std::string GetPrizeAmountFormatted(const Prize& prize) const override;
    SpritePtr GetPrizeStepIcon(const Prize& prize) const override;
    SpritePtr GetPrizeClaimIcon(const Prize& prize) const override;

    std::string GetSeasonOfferButtonTitle(const SeasonOfferContent& offer) const override;
    std::string GetSeasonOfferWidgetTitle(const SeasonOfferContent& offer) const override;
    std::string GetSeasonOfferWidgetTitlePrefix(const SeasonOfferContent& offer) const override;
    std::string GetSeasonOfferTagLabel(const SeasonOfferContent& offer) const override;
    Platform::Engine::Color GetSeasonOfferButtonColor(const SeasonOfferContent& offer) const override;
    Platform::Engine::Color GetSeasonOfferPatternColor(const SeasonOfferContent& offer) const override;
    Platform::Engine::Color GetSeasonOfferDarkColor(const SeasonOfferContent& offer) const override;
    Platform::Engine::Color GetSeasonOfferLightColor(const SeasonOfferContent& offer) const override;
    SpritePtr GetSeasonOfferButtonSprite(const SeasonOfferContent& offer) const override;
    SpritePtr GetSeasonOfferBigIconSprite(const SeasonOfferContent& offer) const override;
    SpritePtr GetSeasonOfferBackgroundSprite(const SeasonOfferContent& offer) const override;
    SpritePtr GetSeasonOfferBannerSprite(const SeasonOfferContent& offer) const override;
    SpritePtr GetSeasonOfferCharacterSprite(const SeasonOfferContent& offer) const override;
    SpritePtr GetPostSeasonOfferButtonSprite() const override;
    SpritePtr GetPostSeasonOfferBigIconSprite() const override;
    SpritePtr GetPostSeasonOfferBannerSprite() const override;
    std::string GetSeasonManagerPointsMultiplierFormatted() const override;
    std::string GetSeasonCaseName() const override;
    Cases::BrovanSpecialCaseController* GetSeasonCase() const override;

    bool ShouldPremiumOfferBeVisible() const override;
    bool ShouldManagerOfferBeVisible() const override;
    bool ShouldPackOfferBeVisible() const override;
    bool ShouldPostSeasonOfferBeVisible() const override;
    SeasonOfferContent GetSeasonPremiumPassOfferContent() const override;
    SeasonOfferContent GetSeasonManagerOfferContent() const override;
    SeasonOfferContent GetSeasonPackOfferContent() const override;

    void ShowSpecialCaseMenu() override;
    void ShowSeasonOfferMenu(const SeasonOfferContent& premiumPassOffer, const SeasonOfferContent& managerOffer,
                             const SeasonOfferContent& packOffer, std::function<void()> onClose) override;
    void ShowPostSeasonOfferMenu() override;
    void TryShowSeasonOfferPopup(std::function<void()> onCloseOfferMenu) override;
    void ShowPrizeMenu() override;
    void GoToTrial() override;
    // Unless the special-case menu is claiming already, the prize menu is visible, no prize waits, or the season
    // has not started or is finished: in the post-season the prize menu, otherwise the special-case menu's claim
    // first.
    void TryShowPendingPrizes() override;

    void TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                const SeasonOfferContent& offer) override;
    void OnPurchaseSuccessful(const SeasonOfferContent& offer);
    void OnPremiumPassPurchaseApplied(const SeasonOfferContent& offer);
    void OnPostSeasonPurchaseSuccessful() override;
    std::string GetPostSeasonOfferInAppId() const override;
    void TryPurchasePostSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                    std::function<void()> onPurchased) override;

private:
    Brovan::Season::SeasonController* Current() const;
    void TellListener();
    // Buys the in-app row in the store; onSold runs once it is sold, while this adapter lives.
    void Buy(const std::string& inAppId, std::function<void()> onSold);
    const SeasonPrizeUIDataProvider* Provider(const Prize& prize) const;
    std::string PrizeText(const Prize& prize, std::string (SeasonPrizeUIDataProvider::*text)(const Prize&) const) const;
    SpritePtr SpriteNamed(const std::string& name) const;
    Platform::Engine::Color Colour(const char* pattern, const SeasonOfferContent& offer) const;
    SpritePtr OfferSprite(const char* pattern, const SeasonOfferContent& offer) const;
    SpritePtr PostSeasonSprite(const char* pattern) const;
    // The step icons of the steps listed, while the season is active or its post-season offer visible.
    bool ShowsSkillSprites() const;

    Collaborators c;
    std::weak_ptr<ISeasonPremiumPurchaseEventsListener> _purchaseListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::Season
