/*
 * Answers the season menus' questions about the running season and carries out their purchases,
 * looking the current season up again on each call rather than storing it. Without a season the
 * answers are neutral: 0, -1, false, an empty text or a null sprite. Prize texts come from the
 * provider of the prize's kind, and icon names go on to the asset provider; offers are built from
 * the season's row, and their visual index picks colours and sprites. A purchase stores its
 * listener, goes through Buy, and a pass is applied to the season controller before the listener
 * hears of it. Callbacks left with other services carry a weak copy of _alive and do nothing once
 * the adapter is gone.
 */
#include "Game/Season/Services/SeasonUIAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Core/Game/Utils/IColorLibrary.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/IBrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Season/Services/SeasonPrizeUIDataProviders.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::Season {

using Brovan::Season::SeasonController;

namespace {

// Builds one offer from the season's row. withPrizes does three jobs: it lets the gems through,
// fills the prize list and sets the flag by which OnPurchaseSuccessful later decides whether a
// pass has to be registered.
SeasonOfferContent Offer(const SeasonController& season, const std::string& inAppId, std::int32_t visualIndex,
                         bool withPrizes) {
    const auto& row = season.Model().StaticModel();
    // The gems are the row's own total, not a sum over the prizes listed below, so the two can
    // differ when the offer shows a selection of the track.
    SeasonOfferContent offer{inAppId, {}, visualIndex, withPrizes ? row.totalGems : 0, withPrizes};
    if (!withPrizes) return offer;
    const auto& track = season.Model().prizes;
    // With a track of 10 steps and the indices 2, 12, 5 the offer gets steps 2 and 5, in that
    // order. The steps are copied, so the offer stays valid if the track changes later.
    for (std::int32_t index : row.prizesVisibleInOffer)
        if (index >= 0 && static_cast<std::size_t>(index) < track.size())
            offer.prizes.push_back(track[static_cast<std::size_t>(index)]);
    return offer;
}

} // namespace

SeasonOfferContent BrovanSeasonOfferContentProvider::GetPremiumPassOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.inAppId, row.premiumVisualIndex, true);
}

// Passing false leaves this offer without gems, prizes or a pass, so its purchase ends at telling
// the listener and leaves the season's pass alone.
SeasonOfferContent BrovanSeasonOfferContentProvider::GetManagerOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.managerInApp, row.managerVisualIndex, false);
}

// The pack has its own product and visual index but counts as an offer with a pass, so buying it
// registers the pass just as the pass offer does.
SeasonOfferContent BrovanSeasonOfferContentProvider::GetPackOfferContent(const SeasonController& season) {
    const auto& row = season.Model().StaticModel();
    return Offer(season, row.packInApp, row.packVisualIndex, true);
}

// Both constructors end here. The test below must look at the member, since the parameter has been
// moved from by then.
SeasonUIAdapter::SeasonUIAdapter(Collaborators collaborators) : c(std::move(collaborators)) {
    // Filled in once here, so GetPostSeasonOfferInAppId can call the function without testing it.
    if (!c.postSeasonInAppId) c.postSeasonInAppId = [] { return Session::TestABUtils::PostSeasonInappId(); };
}

// The values are matched to the fields of Collaborators by position, so a field added or moved
// there needs the same change here. Services held by reference use Resolve, those held by pointer
// use TryResolve and may be null. The lambdas keep a reference to the container, which therefore
// has to outlive the adapter. The last empty value leaves the post-season product to the default
// of the other constructor.
SeasonUIAdapter::SeasonUIAdapter(Platform::DI::DiContainer& container)
    : SeasonUIAdapter(Collaborators{
          container.Resolve<Brovan::Season::ISeasonsSystem>(),
          container.Resolve<BrovanGameStaticModel>(),
          [&container](const BrovanInAppStaticModel* inApp) {
              // The shop is looked up on each check, not when the adapter is made. Without a shop
              // the answer is false, so the manager counts as not had and its offer can still
              // show.
              const auto* shop = container.TryResolve<Shop::UIShopAdapter>();
              return shop && shop->HasAllInAppManagers(inApp);
          },
          container.Resolve<Core::InApp::IInAppSystem>(),
          container.Resolve<IBrovanSeasonPremiumPurchaseService>(),
          container.Resolve<ISeasonMenus>(),
          container.TryResolve<BrovanSeasonAnalyticsService>(),
          container.TryResolve<Brovan::Season::ISeasonTimeProvider>(),
          [&container](const std::string& kind) -> const SeasonPrizeUIDataProvider* {
              return container.TryResolve<SeasonPrizeUIDataProvider>(kind);
          },
          container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>(),
          container.TryResolve<Core::Game::Utils::IColorLibrary>(),
          container.TryResolve<Brovan::Season::ISeasonPointsMultiplierService>(),
          container.TryResolve<BrovanSeasonCaseService>(),
          container.TryResolve<IBrovanSeasonPrizeClaimService>(),
          [&container] { return container.TryResolve<UI::IBrovanUISystem>(); },
          {},
      }) {}

SeasonController* SeasonUIAdapter::Current() const { return c.seasons.CurrentSeason(); }

bool SeasonUIAdapter::IsSeasonActive() const { return c.seasons.IsSeasonActive(); }

int SeasonUIAdapter::GetCurrentSeasonPoints() const {
    const SeasonController* season = Current();
    return season ? Platform::Engine::Mathf::TruncateToInt(season->Model().seasonPoints) : 0;
}

// A procedure type "Abc" gives "icon_case_abc"; the lower case keeps the name independent of how
// the row spells the type.
std::string SeasonUIAdapter::GetSeasonProcedureTypeIcon() const {
    const SeasonController* season = Current();
    if (!season) return {};
    return "icon_case_" + Platform::ToLowerAscii(season->Model().StaticModel().procedureType);
}

// Counts from 1: with no season completed this is season 1, with four completed it is season 5.
int SeasonUIAdapter::GetSeasonNumber() const { return c.seasons.CompletedSeasons() + 1; }

// -1 means nothing claimed. It lies below the first list index, 0, so a comparison like the one in
// IsPrizeGoalCompleted fails for every step on the track.
std::int32_t SeasonUIAdapter::LastFreePrizeClaimed() const {
    const SeasonController* season = Current();
    return season ? season->LastFreePrizeClaimed() : -1;
}

std::int32_t SeasonUIAdapter::LastPremiumPrizeClaimed() const {
    const SeasonController* season = Current();
    return season ? season->LastPremiumPrizeClaimed() : -1;
}

// Tells whether the stored progress belongs to the current season. While it does not,
// IsPrizeGoalCompleted answers false for every step, whatever the claimed indices say.
bool SeasonUIAdapter::IsDynamicDataUpdated() const {
    const SeasonController* season = Current();
    return season && season->HoldsThisSeason();
}

bool SeasonUIAdapter::IsSeasonPassPurchased() const {
    const SeasonController* season = Current();
    return season && season->PremiumPassPurchased();
}

// Counts down to the start of the post-season, not to the end of the whole season. With that start
// at 1000, the time 940 gives 60 and the time 1010 gives 0, as a passed moment is held at 0.
std::int64_t SeasonUIAdapter::GetSeasonRemainingTime() const {
    const SeasonController* season = Current();
    if (!season || !c.clock || !IsSeasonActive()) return 0;
    return std::max<std::int64_t>(0, season->Model().ShouldStartPostSeasonTimestamp() - c.clock->GetCurrentTimestamp());
}

// Counts to the season's end timestamp, and only while the post-season runs; before it the answer
// is 0, so 0 does not prove that the season is over.
std::int64_t SeasonUIAdapter::GetPostSeasonRemainingTime() const {
    const SeasonController* season = Current();
    if (!season || !c.clock || !c.seasons.IsPostSeasonActive()) return 0;
    return season->Model().EndTimestamp() - c.clock->GetCurrentTimestamp();
}

std::vector<ISeasonUIAdapter::Prize> SeasonUIAdapter::GetSeasonPrizes() const {
    const SeasonController* season = Current();
    return season ? season->Model().prizes : std::vector<Prize>{};
}

bool SeasonUIAdapter::IsPrizeClaimed(const Prize& prize) const {
    const SeasonController* season = Current();
    return season && season->IsPrizeAlreadyClaimed(prize);
}

// Completed means different things by case. With the pass, the further of the two claimed indices
// decides for free and premium steps alike: free at 3 and premium at 5 complete step 4. Without
// it, a free step must have been claimed, while a premium step is judged by points through
// GetPrizeGoalProgress.
bool SeasonUIAdapter::IsPrizeGoalCompleted(const Prize& prize) const {
    if (!IsDynamicDataUpdated()) return false;
    if (IsSeasonPassPurchased()) return std::max(LastFreePrizeClaimed(), LastPremiumPrizeClaimed()) >= prize.listIndex;
    if (prize.isPremium) return GetPrizeGoalProgress(prize) >= 1.0f;
    return LastFreePrizeClaimed() >= prize.listIndex;
}

// Gives the share of the way from the previous step's goal to this one's. With goals of 100 and
// 150, 120 points give 20 / 50 = 0.4. The result is not capped, so 200 points give 2.0, and
// IsPrizeGoalCompleted accordingly compares with >= 1. Without a season it is 0.
float SeasonUIAdapter::GetPrizeGoalProgress(const Prize& prize) const {
    const SeasonController* season = Current();
    if (!season) return 0.0f;
    const auto& track = season->Model().prizes;
    double previousGoal = 0.0;
    // The first step has no predecessor and counts from 0. The bound is <= because the element
    // read is listIndex - 1: in a track of 10 steps, index 10 still has a predecessor at 9.
    if (prize.listIndex > 0 && static_cast<std::size_t>(prize.listIndex) <= track.size()) {
        const Prize& previous = track[static_cast<std::size_t>(prize.listIndex) - 1];
        // Progress starts only when the step before is completed. This call and
        // IsPrizeGoalCompleted call each other for premium steps without a pass, walking back
        // along the track; the walk relies on a step's list index matching its position, so that
        // each call moves nearer to 0. A free step before a premium one must thus be claimed
        // before the premium one shows progress.
        if (!IsPrizeGoalCompleted(previous)) return 0.0f;
        previousGoal = previous.goal;
    }
    const double points = season->Model().seasonPoints;
    // Two steps at one goal would divide by nothing.
    if (prize.goal <= previousGoal) return points >= prize.goal ? 1.0f : 0.0f;
    return static_cast<float>((points - previousGoal) / (prize.goal - previousGoal));
}

// Sums the amounts of unclaimed coin steps. Premium steps count whether or not the pass is held,
// so without the pass the sum includes gems that still need it.
int SeasonUIAdapter::GetRemainingSeasonGems() const {
    int gems = 0;
    for (const Prize& prize : GetSeasonPrizes())
        if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_COINS && !IsPrizeClaimed(prize)) gems += prize.amount;
    return gems;
}

bool SeasonUIAdapter::SeasonHasManagerOffer() const {
    const SeasonController* season = Current();
    return season && !season->Model().StaticModel().managerInApp.empty();
}

// Passes the manager offer's row to the shop's check. A row that is not a BrovanInAppStaticModel
// becomes null in the cast, so the check has to cope with null. The local shared pointer keeps the
// row alive during the call.
bool SeasonUIAdapter::HasSeasonManager() const {
    const SeasonController* season = Current();
    if (!season || !c.hasAllInAppManagers) return false;
    const auto row = std::dynamic_pointer_cast<const BrovanInAppStaticModel>(
        c.data.GetInApp(season->Model().StaticModel().managerInApp));
    return c.hasAllInAppManagers(row.get());
}

bool SeasonUIAdapter::ShouldPremiumOfferBeVisible() const { return IsSeasonActive() && !IsSeasonPassPurchased(); }

// Due while the season runs, its row names a manager product and the shop's check does not report
// the managers as had.
bool SeasonUIAdapter::ShouldManagerOfferBeVisible() const {
    return IsSeasonActive() && SeasonHasManagerOffer() && !HasSeasonManager();
}

// Due only while both halves are still lacking. Its conditions include those of the pass offer and
// of the manager offer, so whenever the pack is due the other two are due as well. Once either
// half is had, the pack goes and the other half can remain on its own.
bool SeasonUIAdapter::ShouldPackOfferBeVisible() const {
    return IsSeasonActive() && !IsSeasonPassPurchased() && SeasonHasManagerOffer() && !HasSeasonManager();
}

// Hidden from a player who has both the maximum points and the pass. Lacking one of them is enough
// to show it during the post-season.
bool SeasonUIAdapter::ShouldPostSeasonOfferBeVisible() const {
    const SeasonController* season = Current();
    if (!season || !c.seasons.IsPostSeasonActive()) return false;
    return !(season->Model().HasReachedMaxPoints() && IsSeasonPassPurchased());
}

bool SeasonUIAdapter::ShowsSkillSprites() const { return IsSeasonActive() || ShouldPostSeasonOfferBeVisible(); }

// Follows the order of the row's offer list. An icon that cannot be found is still added as null,
// so callers must expect null entries.
std::vector<ISeasonUIAdapter::SpritePtr> SeasonUIAdapter::GetSeasonSkillSprites() const {
    const SeasonController* season = Current();
    if (!season || !ShowsSkillSprites()) return {};
    const auto& track = season->Model().prizes;
    std::vector<SpritePtr> sprites;
    for (std::int32_t index : season->Model().StaticModel().prizesVisibleInOffer)
        if (index >= 0 && static_cast<std::size_t>(index) < track.size())
            sprites.push_back(GetPrizeStepIcon(track[static_cast<std::size_t>(index)]));
    return sprites;
}

// Walks the track from its end, so the last skill comes first: with skills at steps 2, 5 and 9 and
// an amount of 2 the result is the icons of 9 and 5. Fewer skills give a shorter list.
std::vector<ISeasonUIAdapter::SpritePtr> SeasonUIAdapter::GetLastSeasonSkillSprites(int amount) const {
    const SeasonController* season = Current();
    if (!season || !ShowsSkillSprites()) return {};
    const auto& track = season->Model().prizes;
    std::vector<SpritePtr> sprites;
    // The size is cast to int so that the comparison is signed. An amount of 0 or below then gives
    // an empty list; compared as unsigned, -1 would become a huge limit and let every skill in.
    for (auto step = track.rbegin(); step != track.rend() && static_cast<int>(sprites.size()) < amount; ++step)
        if (step->type == BrovanSeasonConstants::PRIZE_TYPE_SKILL) sprites.push_back(GetPrizeStepIcon(*step));
    return sprites;
}

// Finds the provider by the prize's type. The function itself is tested first because calling an
// empty std::function throws. A kind without a provider is logged on each lookup, and callers have
// to handle the null.
const SeasonPrizeUIDataProvider* SeasonUIAdapter::Provider(const Prize& prize) const {
    const SeasonPrizeUIDataProvider* provider = c.providers ? c.providers(prize.type) : nullptr;
    if (!provider) Platform::Engine::Log::Error("#Season no prize texts for the kind " + prize.type);
    return provider;
}

// The shared path of the prize text getters: each passes the member function to run, and this one
// handles the missing provider with an empty text. Calling through a member pointer still reaches
// the override of the kind's provider when the function is virtual. A new getter needs a const
// provider method of the same signature.
std::string SeasonUIAdapter::PrizeText(const Prize& prize,
                                       std::string (SeasonPrizeUIDataProvider::*text)(const Prize&) const) const {
    const SeasonPrizeUIDataProvider* provider = Provider(prize);
    return provider ? (provider->*text)(prize) : std::string();
}

std::string SeasonUIAdapter::GetPrizeStepTitle(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeStepTitle);
}
std::string SeasonUIAdapter::GetPrizeStepDescription(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeStepDescription);
}
std::string SeasonUIAdapter::GetPrizeOfferDescription(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeOfferDescription);
}
std::string SeasonUIAdapter::GetPrizeClaimTitle(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeClaimTitle);
}
std::string SeasonUIAdapter::GetPrizeClaimSubtitle(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeClaimSubtitle);
}
std::string SeasonUIAdapter::GetPrizeClaimDescription(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeClaimDescription);
}
std::string SeasonUIAdapter::GetPrizeAmountFormatted(const Prize& prize) const {
    return PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeAmountFormatted);
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetPrizeStepIcon(const Prize& prize) const {
    return SpriteNamed(PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeStepIconName));
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetPrizeClaimIcon(const Prize& prize) const {
    return SpriteNamed(PrizeText(prize, &SeasonPrizeUIDataProvider::GetPrizeClaimIconName));
}

// The empty name is tested because PrizeText returns one for a kind without a provider; such a
// prize gets no sprite and the asset provider is not asked.
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::SpriteNamed(const std::string& name) const {
    if (!c.assets || name.empty()) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(name);
}

std::string SeasonUIAdapter::GetSeasonOfferButtonTitle(const SeasonOfferContent&) const {
    return Platform::Localization::Localization::GetText("UI_SEASON_OFFER_BUTTON", UI_SHEET);
}
// The text key is built from the product: an in-app id "abc" looks up "UI_SEASON_ABC_MENU_TITLE".
// A new offer product therefore needs matching entries for this title and for its prefix.
std::string SeasonUIAdapter::GetSeasonOfferWidgetTitle(const SeasonOfferContent& offer) const {
    return Platform::Localization::Localization::GetText(
        "UI_SEASON_" + Platform::ToUpperAscii(offer.inAppId) + "_MENU_TITLE", UI_SHEET);
}
std::string SeasonUIAdapter::GetSeasonOfferWidgetTitlePrefix(const SeasonOfferContent& offer) const {
    return Platform::Localization::Localization::GetText(
        "UI_SEASON_" + Platform::ToUpperAscii(offer.inAppId) + "_MENU_TITLE_PREFIX", UI_SHEET);
}
std::string SeasonUIAdapter::GetSeasonOfferTagLabel(const SeasonOfferContent&) const {
    return Platform::Localization::Localization::GetText("UI_SEASON_OFFER_TAG", UI_SHEET);
}

// The offer's visual index fills the pattern: index 3 turns "season_offer_button_{0}" into
// "season_offer_button_3", which is the name the colour library must know.
Platform::Engine::Color SeasonUIAdapter::Colour(const char* pattern, const SeasonOfferContent& offer) const {
    if (!c.colors) return Platform::Engine::Color::white();
    return c.colors->GetAssociatedColor(Platform::FillPlaceholders(pattern, {std::to_string(offer.visualIndex)}));
}
Platform::Engine::Color SeasonUIAdapter::GetSeasonOfferButtonColor(const SeasonOfferContent& offer) const {
    return Colour("season_offer_button_{0}", offer);
}
Platform::Engine::Color SeasonUIAdapter::GetSeasonOfferPatternColor(const SeasonOfferContent& offer) const {
    return Colour("season_offer_pattern_{0}", offer);
}
Platform::Engine::Color SeasonUIAdapter::GetSeasonOfferDarkColor(const SeasonOfferContent& offer) const {
    return Colour("season_offer_widget_dark_{0}", offer);
}
Platform::Engine::Color SeasonUIAdapter::GetSeasonOfferLightColor(const SeasonOfferContent& offer) const {
    return Colour("season_offer_widget_light_{0}", offer);
}

// Works as Colour does, but for asset names: index 2 gives "Seasons/Offers/season_offer_big_2".
// The null cases are left to SpriteNamed.
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::OfferSprite(const char* pattern, const SeasonOfferContent& offer) const {
    return SpriteNamed(Platform::FillPlaceholders(pattern, {std::to_string(offer.visualIndex)}));
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetSeasonOfferButtonSprite(const SeasonOfferContent& offer) const {
    return OfferSprite("Seasons/Offers/season_offer_button_{0}", offer);
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetSeasonOfferBigIconSprite(const SeasonOfferContent& offer) const {
    return OfferSprite("Seasons/Offers/season_offer_big_{0}", offer);
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetSeasonOfferBackgroundSprite(const SeasonOfferContent& offer) const {
    return OfferSprite("Seasons/Offers/season_offer_background_{0}", offer);
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetSeasonOfferBannerSprite(const SeasonOfferContent& offer) const {
    return OfferSprite("Seasons/Offers/season_offer_banner_{0}", offer);
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetSeasonOfferCharacterSprite(const SeasonOfferContent& offer) const {
    return OfferSprite("Seasons/Offers/postal_special_{0}", offer);
}

// There is no offer content in the post-season, so the number comes from the season row's own
// visualIndex rather than from the pass, manager or pack index.
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::PostSeasonSprite(const char* pattern) const {
    const SeasonController* season = Current();
    if (!season) return nullptr;
    return SpriteNamed(
        Platform::FillPlaceholders(pattern, {std::to_string(season->Model().StaticModel().visualIndex)}));
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetPostSeasonOfferButtonSprite() const {
    return PostSeasonSprite("Seasons/Offers/post_season_offer_button_{0}");
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetPostSeasonOfferBigIconSprite() const {
    return PostSeasonSprite("Seasons/Offers/post_season_offer_big_{0}");
}
ISeasonUIAdapter::SpritePtr SeasonUIAdapter::GetPostSeasonOfferBannerSprite() const {
    return PostSeasonSprite("Seasons/Offers/post_season_offer_banner_{0}");
}

// Without the multiplier service the factor is taken as 1. The text shows whole numbers only, so a
// fractional multiplier is shown rounded while the service's own value stays as it is.
std::string SeasonUIAdapter::GetSeasonManagerPointsMultiplierFormatted() const {
    const float multiplier = c.pointsMultiplier ? c.pointsMultiplier->GetPointsMultiplier() : 1.0f;
    // Half to even, as the default rounding mode does: 2.5 reads "x2", 3.5 "x4".
    const int rounded = static_cast<int>(std::nearbyint(multiplier));
    return "x" + Core::Game::Utils::IntExtensions::ToDotSeparated(rounded, "N0");
}

std::string SeasonUIAdapter::GetSeasonCaseName() const {
    const Cases::BrovanSpecialCaseController* seasonCase = GetSeasonCase();
    return seasonCase ? seasonCase->Model().Name() : std::string();
}

// The controller belongs to the case service and is handed out as a plain pointer. It is null
// without that service, and GetSeasonCaseName tests it before use.
Cases::BrovanSpecialCaseController* SeasonUIAdapter::GetSeasonCase() const {
    return c.caseService ? c.caseService->GetActiveCase() : nullptr;
}

SeasonOfferContent SeasonUIAdapter::GetSeasonPremiumPassOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetPremiumPassOfferContent(*season) : SeasonOfferContent{};
}

SeasonOfferContent SeasonUIAdapter::GetSeasonManagerOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetManagerOfferContent(*season) : SeasonOfferContent{};
}

SeasonOfferContent SeasonUIAdapter::GetSeasonPackOfferContent() const {
    const SeasonController* season = Current();
    return season ? BrovanSeasonOfferContentProvider::GetPackOfferContent(*season) : SeasonOfferContent{};
}

void SeasonUIAdapter::ShowSpecialCaseMenu() { c.menus.ShowSpecialCaseMenu(); }

void SeasonUIAdapter::ShowSeasonOfferMenu(const SeasonOfferContent& premiumPassOffer,
                                          const SeasonOfferContent& managerOffer, const SeasonOfferContent& packOffer,
                                          std::function<void()> onClose) {
    // Covers two cases at once: no lookup function was given, or the UI system is not bound yet.
    // No menu opens in either.
    if (UI::IBrovanUISystem* ui = c.ui ? c.ui() : nullptr)
        ui->SeasonOfferMenuController().ShowMenu(premiumPassOffer, managerOffer, packOffer, std::move(onClose));
}

void SeasonUIAdapter::ShowPostSeasonOfferMenu() {
    if (UI::IBrovanUISystem* ui = c.ui ? c.ui() : nullptr) ui->PostSeasonOfferMenuController().ShowMenu({});
}

// Opens the offer menu with all three offers when the pack is due, since the pass and the manager
// are then due too. Otherwise it leads to the shop's sales.
void SeasonUIAdapter::TryShowSeasonOfferPopup(std::function<void()> onCloseOfferMenu) {
    if (ShouldPackOfferBeVisible())
        return ShowSeasonOfferMenu(GetSeasonPremiumPassOfferContent(), GetSeasonManagerOfferContent(),
                                   GetSeasonPackOfferContent(), std::move(onCloseOfferMenu));
    // The shop reports back later, when the adapter may be gone. The weak copy must be tested
    // before c is touched, because the captured this does not keep the adapter alive. The same
    // pattern guards the later callbacks.
    std::weak_ptr<int> alive = _alive;
    c.menus.ShowShopOnSales([this, alive] {
        if (!alive.expired() && c.menus.IsSpecialCaseMenuVisible()) c.menus.RefreshSpecialCaseMenu();
    });
}

void SeasonUIAdapter::ShowPrizeMenu() {
    if (c.claims) c.menus.ShowPrizeMenu(c.claims->PendingPrizesCache());
}

// The room is looked up before the menu is hidden, so that without a room the menu stays open
// instead of closing onto nothing.
void SeasonUIAdapter::GoToTrial() {
    Zones::MeetingRoomController* room = c.caseService ? c.caseService->MeetingRoom() : nullptr;
    if (!room) return;
    c.menus.HideSpecialCaseMenu();
    room->GoToTrial();
}

void SeasonUIAdapter::TryShowPendingPrizes() {
    const SeasonController* season = Current();
    // The order of these tests matters: claims is tested before its queue is read, and season
    // before its methods are called, as || stops at the first true one.
    if (!c.claims || c.menus.IsSpecialCaseMenuClaiming() || c.menus.IsPrizeMenuVisible() ||
        c.claims->PendingPrizesCache().empty() || !season || !season->HasStarted() || season->HasFinished())
        return;
    // The post-season skips the special-case menu and goes straight to the prizes. Before that,
    // the prize menu waits for the claiming menu to call back.
    if (c.seasons.IsPostSeasonActive()) return ShowPrizeMenu();
    std::weak_ptr<int> alive = _alive;
    c.menus.ShowSpecialCaseMenuClaiming([this, alive] {
        if (!alive.expired()) ShowPrizeMenu();
    });
}

// The common path of both purchases. The store's result decides: 1 runs onSold, -1 ends quietly,
// and other values open the error popup.
void SeasonUIAdapter::Buy(const std::string& inAppId, std::function<void()> onSold) {
    // A pass paid before and not registered yet goes first.
    c.pendingPass.RetryPendingPassRegistration();
    std::weak_ptr<int> alive = _alive;
    c.inApps.Purchase(c.data.GetInApp(inAppId), PURCHASE_CONTEXT,
                      Core::InApp::OnPurchaseEnds([this, alive, onSold = std::move(onSold)](Core::CallInApp& call) {
                          if (alive.expired()) return;
                          if (call.result == 1) return onSold();
                          // A cancel in the store needs no word.
                          if (call.result != -1) c.menus.ShowPurchaseErrorPopup();
                      }));
}

void SeasonUIAdapter::TryPurchaseSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                             const SeasonOfferContent& offer) {
    // Stored before the purchase starts, so that TellListener finds it however soon the store
    // answers. There is one slot for both kinds of purchase: a later purchase replaces the
    // listener of an earlier one.
    _purchaseListener = std::move(purchaseListener);
    // The offer is captured by value, because the caller's reference may no longer be valid when
    // the store answers.
    Buy(offer.inAppId, [this, offer] { OnPurchaseSuccessful(offer); });
}

std::string SeasonUIAdapter::GetPostSeasonOfferInAppId() const { return c.postSeasonInAppId(); }

// On success the caller's onPurchased runs first, then the missing prizes are requested, and the
// listener is told only after that has been applied.
void SeasonUIAdapter::TryPurchasePostSeasonOffer(std::weak_ptr<ISeasonPremiumPurchaseEventsListener> purchaseListener,
                                                 std::function<void()> onPurchased) {
    _purchaseListener = std::move(purchaseListener);
    Buy(GetPostSeasonOfferInAppId(), [this, onPurchased = std::move(onPurchased)] {
        if (onPurchased) onPurchased();
        OnPostSeasonPurchaseSuccessful();
    });
}

// An offer without a pass, or a moment without a season, has nothing to register, so the listener
// is told at once. With a pass the listener waits until the controller calls back, and so reads a
// season on which the pass has been applied.
void SeasonUIAdapter::OnPurchaseSuccessful(const SeasonOfferContent& offer) {
    SeasonController* season = Current();
    if (!offer.hasSeasonPass || !season) return TellListener();
    std::weak_ptr<int> alive = _alive;
    season->OnPremiumPassPurchased([this, alive, offer] {
        if (!alive.expired()) OnPremiumPassPurchaseApplied(offer);
    });
}

// The season is looked up again instead of being carried over from the purchase, because the
// callback may come when another season, or none, is current. The listener is told whether or not
// analytics are present.
void SeasonUIAdapter::OnPremiumPassPurchaseApplied(const SeasonOfferContent& offer) {
    TellListener();
    if (c.analytics)
        if (const SeasonController* season = Current())
            c.analytics->SendSeasonPassPurchasedAnalytic(season->Model(), offer);
}

// Has the controller grant the missing prizes, then tells the listener before showing what is
// pending. TryShowPendingPrizes has to wait for the callback, since it shows nothing while the
// claim queue is empty.
void SeasonUIAdapter::OnPostSeasonPurchaseSuccessful() {
    SeasonController* season = Current();
    if (!season) return;
    std::weak_ptr<int> alive = _alive;
    season->OnGetAllMissingPrizesPurchased([this, alive] {
        if (alive.expired()) return;
        TellListener();
        TryShowPendingPrizes();
    });
}

// Locking keeps the listener alive for the length of the call. The adapter does not own it, so one
// destroyed during the purchase is passed over.
void SeasonUIAdapter::TellListener() {
    if (auto listener = _purchaseListener.lock()) listener->OnPurchaseSuccessful();
}

} // namespace Tamsel::Brovan::Game::Season
