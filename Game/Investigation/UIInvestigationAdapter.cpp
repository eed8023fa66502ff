/*
 * Builds the texts, icons, times and counts that investigation menus show from each
 * investigation's model and static row, and passes starts, gem finishes and time cuts on to its
 * controller. The investigation registry is resolved once at construction, while the other
 * services are looked up at each use and may be absent. Without them the queries give a neutral
 * answer such as null, false or 0, and the gem finish and the time cut do nothing. Counts of
 * startable investigations pass through AreFreeInvestigators first, so they are 0 while no
 * investigator is free.
 */
#include "Game/Investigation/UIInvestigationAdapter.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Investigation/InvestigationEventsListener.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Tamsel::Brovan::Game::Investigation {

namespace {

using Core::Game::Utils::TimeExtensionsUtil;
using Platform::Localization::Localization;
using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;

constexpr const char* INVESTIGATIONS_SHEET = "INVESTIGATIONS";

// These strings become part of localization keys and, in lower case, of icon names, so changing
// one changes which text and sprite are looked up.
std::string TypeName(Brovan::Investigation::eInvestigationType type) {
    switch (type) {
    case Brovan::Investigation::eInvestigationType::BROVANFIRM: return "BROVANFIRM";
    case Brovan::Investigation::eInvestigationType::ECONOMY: return "ECONOMY";
    case Brovan::Investigation::eInvestigationType::EMPLOYEE: return "EMPLOYEE";
    }
    // Reached only by a value outside the cases above; it then shares the name of BROVANFIRM.
    return "BROVANFIRM";
}

std::string ShortTime(float seconds) {
    return TimeExtensionsUtil::ToShortReadableTime(seconds, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY);
}

// Says nothing about investigators: callers test AreFreeInvestigators before they rely on it.
bool Startable(const UIInvestigationAdapter::Investigation& investigation) {
    return !investigation.Model().IsUnlocked && !investigation.Model().InProgress && investigation.CanBeInvestigated();
}

} // namespace

// Both members are references, so the container and the registry it resolves must outlive the
// adapter.
UIInvestigationAdapter::UIInvestigationAdapter(Platform::DI::DiContainer& container)
    : container(container), investigations(container.Resolve<Brovan::Investigation::IInvestigationSystem>()) {}

void UIInvestigationAdapter::StartInvestigation(Investigation& investigation) { investigation.StartInvestigation(); }

// The price follows the time left at the moment of the call, so it can change between two calls
// while the investigation runs.
int UIInvestigationAdapter::GetInstantFinishGemCost(const Investigation& investigation) const {
    const auto* gems = container.TryResolve<TimeToGems::ITimeToGemsService>();
    return gems ? gems->GetGemsCost(investigation.Model().UnlockTimeLeft) : 0;
}

void UIInvestigationAdapter::PurchaseInstantFinish(Investigation& investigation, std::function<void()> onFinish) {
    auto* purchases = container.TryResolve<Purchases::IPurchasesService>();
    if (!purchases) return;
    // The price is taken once and captured by value, so the analytics event reports the amount
    // that was requested even if the timer ran on before the answer came.
    const int gems = GetInstantFinishGemCost(investigation);
    // The registry outlives the menus; the investigation is found again by its id when the answer comes.
    purchases->SpendGems(gems, [this, id = investigation.Id(), gems, onFinish = std::move(onFinish)] {
        Investigation* found = investigations.Find(id);
        if (!found) return;
        if (auto* analytics = container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>())
            analytics->SendEvent(
                Analytics::SpendHardCoinEvent(Analytics::eSpendHardCoinType::SKIP_INVESTIGATION, id, gems));
        // Sent before the finish, and also when the timer has already unlocked the investigation,
        // so each accelerated id that is still found gets its event.
        InvestigationEventsListener::SendInvestigationEvent(container, id, Analytics::eInvestigationState::ACCELERATE);
        if (!found->Model().IsUnlocked) found->FinishInvestigation();
        if (onFinish) onFinish();
    });
}

std::vector<UIInvestigationAdapter::Investigation*> UIInvestigationAdapter::GetAvailableInvestigationsOfType(
    eInvestigationType type, const std::optional<std::string>& subType) const {
    // An engaged but empty subType still filters: it matches only rows whose subtype is empty. It
    // is captured by reference, so the filter must not be kept beyond this call.
    return investigations.FindAll([type, &subType](const Investigation& each) {
        const auto& row = each.Model().StaticModel();
        return row.type == type && (!subType || row.subtype == *subType);
    });
}

// The id is part of the localization key, so a renamed investigation needs its texts renamed too.
std::string UIInvestigationAdapter::GetInvestigationName(const Investigation& investigation) const {
    return Localization::GetText("IN_" + investigation.Id() + "_NAME", INVESTIGATIONS_SHEET);
}

std::string UIInvestigationAdapter::GetInvestigationDescription(const Investigation& investigation) const {
    return Localization::GetText("IN_" + investigation.Id() + "_DESC", INVESTIGATIONS_SHEET);
}

std::shared_ptr<Platform::Engine::Sprite> UIInvestigationAdapter::GetInvestigationIcon(
    const Investigation& investigation) const {
    return Sprite(investigation.Model().StaticModel().iconName);
}

bool UIInvestigationAdapter::HasSecondaryIcon(const Investigation& investigation) const {
    return !investigation.Model().StaticModel().secondaryIconName.empty();
}

// Null when the row names no secondary icon, the case HasSecondaryIcon lets a menu test
// beforehand.
std::shared_ptr<Platform::Engine::Sprite> UIInvestigationAdapter::GetInvestigationSecondaryIcon(
    const Investigation& investigation) const {
    return Sprite(investigation.Model().StaticModel().secondaryIconName);
}

std::string UIInvestigationAdapter::GetInvestigationTimeString(const Investigation& investigation) const {
    return ShortTime(static_cast<float>(investigation.Model().StaticModel().unlockTime));
}

std::string UIInvestigationAdapter::GetInvestigationTimeLeftString(const Investigation& investigation) const {
    // An investigation that is not running, whether waiting or already unlocked, shows its full
    // research time.
    if (!investigation.Model().InProgress) return GetInvestigationTimeString(investigation);
    return ShortTime(std::floor(investigation.Model().UnlockTimeLeft));
}

float UIInvestigationAdapter::GetInvestigationProgress(const Investigation& investigation) const {
    const auto& model = investigation.Model();
    // Tested before InProgress, because an unlocked investigation that no longer runs would
    // otherwise report 0.
    if (model.IsUnlocked) return 1.0f;
    if (!model.InProgress) return 0.0f;
    const auto duration = static_cast<float>(model.StaticModel().unlockTime);
    // A research time of 0 is done as soon as it is ticked.
    if (duration <= 0.0f) return 1.0f;
    // With a duration of 200 and 50 left this gives 1 - 0.25 = 0.75. The clamp keeps the bar
    // within range when the time left is negative or exceeds the duration.
    return std::clamp(1.0f - model.UnlockTimeLeft / duration, 0.0f, 1.0f);
}

std::shared_ptr<Platform::Engine::Sprite> UIInvestigationAdapter::GetInvestigationTypeIcon(
    eInvestigationType type) const {
    std::string name = TypeName(type);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF. ECONOMY ends up as icon_tab_economy.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return Sprite("icon_tab_" + name);
}

// Returns the key and not the text, for example IN_TYPE_ECONOMY_NAME; the caller has to localize
// it.
std::string UIInvestigationAdapter::GetInvestigationTypeNameKey(eInvestigationType type) {
    return "IN_TYPE_" + TypeName(type) + "_NAME";
}

// Names only the first locked parent, even if several are locked. An empty text is weaker than
// AreParentsUnlocked returning true, since parent ids that name no investigation are skipped here.
std::string UIInvestigationAdapter::GetInvestigationRequirementShort(const Investigation& investigation) const {
    const Investigation* parent = GetFirstParentLocked(investigation);
    if (!parent) return {};
    return Core::Game::Utils::StringExtensions::FillPlaceholders(
        Localization::GetText("UI_DEPENDENCY_INVESTIGATION_SHORT", "UI"), {GetInvestigationName(*parent)});
}

UIInvestigationAdapter::Investigation* UIInvestigationAdapter::GetFirstParentLocked(
    const Investigation& investigation) const {
    for (const std::string& id : investigation.Model().StaticModel().parentIds)
        if (Investigation* parent = investigations.Find(id); parent && !parent->Model().IsUnlocked) return parent;
    return nullptr;
}

bool UIInvestigationAdapter::AreParentsUnlocked(const Investigation& investigation) const {
    // The start's own rule: a parent id that names no investigation is not unlocked.
    const auto* requirements = container.TryResolve<Brovan::Investigation::IInvestigationRequirementsService>();
    // Without the requirements service the parents count as locked.
    return requirements && requirements->AreParentInvestigationsUnlocked(investigation.Model().StaticModel().parentIds);
}

UIInvestigationAdapter::Investigation* UIInvestigationAdapter::GetFirstInvestigationInProgress() const {
    // Despite its name the call yields the investigation itself and not a flag.
    return investigations.IsAnyInvestigationInProgress();
}

int UIInvestigationAdapter::GetInvestigationsInProgress() const {
    return static_cast<int>(
        investigations.FindAll([](const Investigation& each) { return each.Model().InProgress; }).size());
}

bool UIInvestigationAdapter::AreFreeInvestigators() const {
    auto* currencies = container.TryResolve<Brovan::Currency::ICurrencyService>();
    const auto* investigators = currencies ? currencies->InvestigatorsCurrencyController() : nullptr;
    // The currency amount is compared as the total of investigators, with each running
    // investigation occupying one: with 2 investigators, 1 running leaves one free and 2 running
    // leave none.
    return investigators && GetInvestigationsInProgress() < investigators->GetPremiumAmount();
}

// Applies the same two conditions as CountStartable but asks for a single match instead of a full
// list.
bool UIInvestigationAdapter::CanAffordAnyInvestigation() const {
    return AreFreeInvestigators() && investigations.FindFirst(Startable) != nullptr;
}

// Counts only what could be started now, unlike GetAvailableInvestigationsOfType, which lists
// investigations in any state.
int UIInvestigationAdapter::GetAvailableInvestigations(eInvestigationType type) const {
    return CountStartable([type](const Investigation& each) { return each.Model().StaticModel().type == type; });
}

int UIInvestigationAdapter::GetAvailableInvestigations() const {
    return CountStartable([](const Investigation&) { return true; });
}

// The result is not capped by the free investigators: with 1 free and 5 startable investigations
// it is 5.
int UIInvestigationAdapter::CountStartable(const std::function<bool(const Investigation&)>& filter) const {
    if (!AreFreeInvestigators()) return 0;
    return static_cast<int>(
        investigations.FindAll([&filter](const Investigation& each) { return filter(each) && Startable(each); })
            .size());
}

void UIInvestigationAdapter::ReduceInvestigationTime(Investigation& investigation) {
    const auto* reducer = container.TryResolve<ProgressTimeReducer::IProgressTimeReducerSystem>();
    if (!reducer) return;
    // The cast drops the fraction, so 90.7 seconds left are passed to the reducer as 90.
    const auto remaining = static_cast<std::int32_t>(investigation.Model().UnlockTimeLeft);
    const std::int32_t reduction = reducer->GetReductionTime(remaining);
    // The cut goes through Tick instead of writing UnlockTimeLeft, leaving the controller to
    // handle it as elapsed time. The test keeps a zero or negative reduction from reaching the
    // timer.
    if (reduction > 0) investigation.Tick(static_cast<float>(reduction));
}

// Every icon getter ends here, so callers must expect null for an empty name or an absent asset
// provider.
std::shared_ptr<Platform::Engine::Sprite> UIInvestigationAdapter::Sprite(const std::string& name) const {
    auto* assets = container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
    return assets && !name.empty() ? assets->ProvideResourceByName<Platform::Engine::Sprite>(name) : nullptr;
}

} // namespace Tamsel::Brovan::Game::Investigation
