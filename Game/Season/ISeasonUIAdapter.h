#pragma once

#include "Game/Season/SeasonOfferContent.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"
#include "Platform/Engine/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
struct Sprite;
}
namespace Tamsel::Brovan::Season {
class SeasonController;
}
namespace Tamsel::Brovan::Game::Cases {
class BrovanSpecialCaseController;
}

namespace Tamsel::Brovan::Game::Season {

// The one facade through which the header, the main menu, the season menus, the shop cards and the start-up steps
// read the season and act on it. Times are server seconds. Without a season every answer is empty, 0 or false.
// The operations past the first dozen answer neutrally here, for stand-ins that do not need them.
class ISeasonUIAdapter {
public:
    using SpritePtr = std::shared_ptr<Platform::Engine::Sprite>;
    using Prize = Brovan::Season::SeasonPrizeModel;

    virtual ~ISeasonUIAdapter() = default;
    // The current season is active (not in its post-season).
    virtual bool IsSeasonActive() const = 0;
    // Truncated.
    virtual int GetCurrentSeasonPoints() const = 0;
    // The sprite name of the season's own procedure type.
    virtual std::string GetSeasonProcedureTypeIcon() const = 0;
    // The season is active and the pass is not bought.
    virtual bool ShouldPremiumOfferBeVisible() const = 0;
    // The season is active, has a manager offer, and the player has not got the manager.
    virtual bool ShouldManagerOfferBeVisible() const = 0;
    // The season is active, the pass is not bought, and the manager offer is there and not got.
    virtual bool ShouldPackOfferBeVisible() const = 0;
    // A current season in its post-season (and, once it has its maximum points, the pass not bought).
    virtual bool ShouldPostSeasonOfferBeVisible() const = 0;
    virtual SeasonOfferContent GetSeasonPremiumPassOfferContent() const = 0;
    virtual SeasonOfferContent GetSeasonManagerOfferContent() const = 0;
    virtual SeasonOfferContent GetSeasonPackOfferContent() const = 0;
    // Shows the season prizes waiting to be shown, unless a season menu shows them already.
    virtual void TryShowPendingPrizes() = 0;
    // Buys the offer's product in the store with the context "SEASON"; a pass in it is then registered and the
    // listener (the latest caller's), while it lives, hears the success.
    virtual void TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                        const SeasonOfferContent& offer) {
        (void)purchaseListener;
        (void)offer;
    }
    // The post-season offer is bought: every step of both tracks follows.
    virtual void OnPostSeasonPurchaseSuccessful() {}
    // The post-season offer's product, by the remote settings.
    virtual std::string GetPostSeasonOfferInAppId() const { return {}; }
    // Buys the post-season offer; once the store sold it, onPurchased runs (the card closes its menu), then the
    // missing prizes follow.
    virtual void TryPurchasePostSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> /*purchaseListener*/,
                                            std::function<void()> /*onPurchased*/) {}

    // State, time and progress.
    virtual Brovan::Season::SeasonController* GetCurrentSeason() const { return nullptr; }
    // Completed seasons + 1.
    virtual int GetSeasonNumber() const { return 1; }
    virtual std::int32_t LastFreePrizeClaimed() const { return -1; }
    virtual std::int32_t LastPremiumPrizeClaimed() const { return -1; }
    // The profile holds the current season's data.
    virtual bool IsDynamicDataUpdated() const { return false; }
    virtual bool IsSeasonPassPurchased() const { return false; }
    // Active: the seconds to the post-season, never below 0; otherwise 0.
    virtual std::int64_t GetSeasonRemainingTime() const { return 0; }
    // In the post-season: the seconds to its end (below 0 for the instant past it); otherwise 0.
    virtual std::int64_t GetPostSeasonRemainingTime() const { return 0; }
    virtual std::vector<Prize> GetSeasonPrizes() const { return {}; }
    virtual bool IsPrizeClaimed(const Prize&) const { return false; }
    virtual bool IsPrizeGoalCompleted(const Prize&) const { return false; }
    // The points from the previous step's goal to this one's, 0 to 1 and on past it (not clamped); 0 while the
    // previous step's goal is not completed.
    virtual float GetPrizeGoalProgress(const Prize&) const { return 0.0f; }
    // The gems of the "gems" steps not claimed.
    virtual int GetRemainingSeasonGems() const { return 0; }
    virtual bool SeasonHasManagerOffer() const { return false; }
    virtual bool HasSeasonManager() const { return false; }
    // While the season is active or the post-season offer is visible: the step icons of the offer's steps.
    virtual std::vector<SpritePtr> GetSeasonSkillSprites() const { return {}; }
    // The same condition: the step icons of the last `amount` skill steps, the last first.
    virtual std::vector<SpritePtr> GetLastSeasonSkillSprites(int /*amount*/) const { return {}; }

    // Prize texts and icons, by the provider of the step's kind (none: empty).
    virtual std::string GetPrizeStepTitle(const Prize&) const { return {}; }
    virtual std::string GetPrizeStepDescription(const Prize&) const { return {}; }
    virtual std::string GetPrizeOfferDescription(const Prize&) const { return {}; }
    virtual std::string GetPrizeClaimTitle(const Prize&) const { return {}; }
    virtual std::string GetPrizeClaimSubtitle(const Prize&) const { return {}; }
    virtual std::string GetPrizeClaimDescription(const Prize&) const { return {}; }
    virtual std::string GetPrizeAmountFormatted(const Prize&) const { return {}; }
    virtual SpritePtr GetPrizeStepIcon(const Prize&) const { return nullptr; }
    virtual SpritePtr GetPrizeClaimIcon(const Prize&) const { return nullptr; }

    // Offer texts (sheet "UI"), colours and sprites, by the offer's visual set; the post-season's by the season's.
    virtual std::string GetSeasonOfferButtonTitle(const SeasonOfferContent&) const { return {}; }
    virtual std::string GetSeasonOfferWidgetTitle(const SeasonOfferContent&) const { return {}; }
    virtual std::string GetSeasonOfferWidgetTitlePrefix(const SeasonOfferContent&) const { return {}; }
    virtual std::string GetSeasonOfferTagLabel(const SeasonOfferContent&) const { return {}; }
    virtual Platform::Engine::Color GetSeasonOfferButtonColor(const SeasonOfferContent&) const {
        return Platform::Engine::Color::white();
    }
    virtual Platform::Engine::Color GetSeasonOfferPatternColor(const SeasonOfferContent&) const {
        return Platform::Engine::Color::white();
    }
    virtual Platform::Engine::Color GetSeasonOfferDarkColor(const SeasonOfferContent&) const {
        return Platform::Engine::Color::white();
    }
    virtual Platform::Engine::Color GetSeasonOfferLightColor(const SeasonOfferContent&) const {
        return Platform::Engine::Color::white();
    }
    virtual SpritePtr GetSeasonOfferButtonSprite(const SeasonOfferContent&) const { return nullptr; }
    virtual SpritePtr GetSeasonOfferBigIconSprite(const SeasonOfferContent&) const { return nullptr; }
    virtual SpritePtr GetSeasonOfferBackgroundSprite(const SeasonOfferContent&) const { return nullptr; }
    virtual SpritePtr GetSeasonOfferBannerSprite(const SeasonOfferContent&) const { return nullptr; }
    virtual SpritePtr GetSeasonOfferCharacterSprite(const SeasonOfferContent&) const { return nullptr; }
    virtual SpritePtr GetPostSeasonOfferButtonSprite() const { return nullptr; }
    virtual SpritePtr GetPostSeasonOfferBigIconSprite() const { return nullptr; }
    virtual SpritePtr GetPostSeasonOfferBannerSprite() const { return nullptr; }
    // "x" and the season's points multiplier rounded half to even.
    virtual std::string GetSeasonManagerPointsMultiplierFormatted() const { return {}; }
    // The name of the season's case in the meeting room.
    virtual std::string GetSeasonCaseName() const { return {}; }
    // The season's case in the meeting room; none without a room or a case.
    virtual Cases::BrovanSpecialCaseController* GetSeasonCase() const { return nullptr; }

    // Navigation.
    virtual void ShowSpecialCaseMenu() {}
    virtual void ShowSeasonOfferMenu(const SeasonOfferContent& /*premiumPassOffer*/,
                                     const SeasonOfferContent& /*managerOffer*/,
                                     const SeasonOfferContent& /*packOffer*/, std::function<void()> /*onClose*/) {}
    virtual void ShowPostSeasonOfferMenu() {}
    // The season offer menu when the pack is on offer, else the shop on its sales (the special-case menu
    // refreshed once the shop hides).
    virtual void TryShowSeasonOfferPopup(std::function<void()> /*onCloseOfferMenu*/) {}
    virtual void ShowPrizeMenu() {}
    // With a meeting room, the special-case menu hides and the room goes to trial with its case.
    virtual void GoToTrial() {}
};

} // namespace Tamsel::Brovan::Game::Season
