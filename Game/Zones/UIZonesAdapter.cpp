/*
 * Answers what the zone screens need to know: names, icons, level labels, build progress and cost,
 * unmet requirements, vault capacity and the document choice of a delivery booth. Services are
 * resolved from the container at the call, and a missing one gives a neutral answer such as null,
 * zero, false or an empty list. Booth rules live in DeliveryBoothController, and this code
 * supplies them with the zones system or the unlock state. Most methods just read;
 * RefreshMenusOnBuildFinished updates open menus, and ChangeDocumentToRetrieve changes the booth
 * passed in.
 */
#include "Game/Zones/UIZonesAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/UI/IMainMenuController.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/IZoneMenus.h"
#include "Game/Zones/Stats/IZonesStatsService.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Secondary/IImprovementTierProgress.h"
#include "Modules/Zones/Runtime/Secondary/IZoneCanLevelUpService.h"
#include "Modules/Zones/Runtime/Secondary/IZoneDependenciesService.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;
using Platform::Localization::Localization;

namespace {

// Null for a zone without a Brovan model, which callers must check before reading the icon or text
// key.
const Brovan::Zones::BrovanZoneStaticModel* Row(const BrovanZoneController& zone) {
    return zone.brovanModel() ? &zone.brovanModel()->brovanStaticModel() : nullptr;
}

// The text is looked up first and filled afterwards, because the placeholder sits in the localized
// sentence. The booth's document text works the other way round: there the placeholder is part of
// the key.
std::string LevelLabel(std::int32_t level) {
    return Platform::FillPlaceholders(Localization::GetText("UI_LEVEL_X", UIZonesAdapter::UI_SHEET),
                                      {std::to_string(level)});
}

// Used to build sprite names. The unsigned char parameter keeps std::tolower away from negative
// values, for which its behaviour is undefined.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Infinity and NaN become 0, since converting them to an integer is undefined. Finite values lose
// their fraction, so 1500.9 gives 1500.
std::int64_t WholeCapacity(double capacity) {
    return std::isfinite(capacity) ? static_cast<std::int64_t>(capacity) : 0;
}

} // namespace

// The key is the zone's localization key followed by the suffix, so "ROOM" with "_NAME" looks up
// ROOM_NAME in the zones sheet. Without a model the suffix alone is looked up.
std::string UIZonesAdapter::GetZoneText(const BrovanZoneController& zone, std::string_view suffix) const {
    const auto* row = Row(zone);
    return Localization::GetText((row ? row->localizationKey : std::string()) + std::string(suffix), ZONES_SHEET);
}

std::string UIZonesAdapter::GetZoneName(const BrovanZoneController& zone) const { return GetZoneText(zone, "_NAME"); }

std::string UIZonesAdapter::GetZoneTitle(const BrovanZoneController& zone) const { return GetZoneText(zone, "_TITLE"); }

std::string UIZonesAdapter::GetZoneDescription(const BrovanZoneController& zone) const {
    return GetZoneText(zone, "_DESC");
}

std::string UIZonesAdapter::GetZoneIcon(const BrovanZoneController& zone) const {
    const auto* row = Row(zone);
    return row ? row->zoneIcon : std::string();
}

std::shared_ptr<Platform::Engine::Sprite> UIZonesAdapter::GetZoneBuildIcon(const BrovanZoneController& zone) const {
    auto* assets = container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
    const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
    if (!assets || !model) return nullptr;
    // Asks for the icon of the level that the next build leads to: a zone at level 0 shows the
    // icon of level 1.
    return assets->ProvideResourceByName<Platform::Engine::Sprite>(std::string(BUILD_ICON_FOLDER) +
                                                                   model->GetBuildIcon(model->level + 1));
}

std::string UIZonesAdapter::GetZoneCurrentLevelLabel(const BrovanZoneController& zone) const {
    return LevelLabel(zone.Model().level);
}

std::string UIZonesAdapter::GetZoneNextLevelLabel(const BrovanZoneController& zone) const {
    return LevelLabel(zone.Model().level + 1);
}

std::vector<StatModel> UIZonesAdapter::GetZoneStats(BrovanZoneController& zone) const {
    auto* stats = container.TryResolve<IZonesStatsService>();
    return stats ? stats->GetStatsForZone(zone) : std::vector<StatModel>{};
}

// HasBuild has to be checked before Build is called. A zone without a build part reports no
// progress.
float UIZonesAdapter::GetBuildProgress(const BrovanZoneController& zone) const {
    return zone.HasBuild() ? zone.Build().Progress() : 0.0f;
}

// Picks the building zone with the least time left, or null when nothing is being built. The
// filter guarantees a running build, so the loop can call Build without a further check.
Tamsel::Zones::ZoneController* UIZonesAdapter::FirstToFinish(const Tamsel::Zones::IZonesSystem& zones) {
    Tamsel::Zones::ZoneController* first = nullptr;
    for (Tamsel::Zones::ZoneController* each :
         zones.Find([](const Tamsel::Zones::ZoneController& z) { return z.HasBuild() && z.Build().IsBuilding(); }))
        if (!first || each->Build().RemainingTime() < first->Build().RemainingTime()) first = each;
    return first;
}

// A zone without a build is priced as having no time left, so the service still decides that cost.
// The result is 0 by itself when there is no service.
int UIZonesAdapter::InstantBuildGemsCost(const TimeToGems::ITimeToGemsService* gems,
                                         const Tamsel::Zones::ZoneController& zone) {
    return gems ? gems->GetGemsCost(zone.HasBuild() ? zone.Build().RemainingTime() : 0.0f) : 0;
}

int UIZonesAdapter::GetInstantBuildGemsCost(const BrovanZoneController& zone) const {
    return InstantBuildGemsCost(container.TryResolve<TimeToGems::ITimeToGemsService>(), zone);
}

// The cast comes after the choice, so the result is also null when the zone finishing first is not
// a Brovan zone; the runner-up is not tried.
BrovanZoneController* UIZonesAdapter::GetFirstZoneToFinishBuilding() const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    return zones ? dynamic_cast<BrovanZoneController*>(FirstToFinish(*zones)) : nullptr;
}

// There are two ways to show the level-up sign. Either the service says the requirements are met,
// or an improvement zone has a completed tier whose prize is still owed.
bool UIZonesAdapter::CanShowLevelUp(const BrovanZoneController& zone) const {
    const auto* levelUp = container.TryResolve<Brovan::Zones::IZoneCanLevelUpService>();
    if (levelUp && levelUp->ZoneMeetRequirementsToLevelUp(zone)) return true;
    const auto* improvable = dynamic_cast<const Brovan::Zones::IBrovanImprovementZone*>(&zone);
    // The prize route is for built zones below their maximum level; this test does not limit the
    // service's answer above.
    if (!improvable || !zone.IsBuilt() || zone.IsAtMaxLevel()) return false;
    const Brovan::Zones::IImprovementTierProgress& tier = improvable->GetImprovementSubController();
    // Both conditions must hold: a tier at 0.99 is not complete, and a complete tier with no prize
    // owed shows nothing.
    return tier.CurrentTierProgress() == 1.0f && tier.OwesPrize();
}

// Without the service the dependencies count as unmet.
bool UIZonesAdapter::AreZoneDependenciesMet(const BrovanZoneController& zone) const {
    const auto* dependencies = container.TryResolve<Brovan::Zones::IZoneDependenciesService>();
    return dependencies && dependencies->AreAllDependenciesMet(zone);
}

std::string UIZonesAdapter::GetZoneDependencyTextShort(const BrovanZoneController& zone) const {
    return GetZoneDependencyText(zone, "SHORT");
}

std::string UIZonesAdapter::GetZoneDependencyTextLong(const BrovanZoneController& zone) const {
    return GetZoneDependencyText(zone, "LONG");
}

// Names one obstacle at a time. Zone requirements come first, and the investigation is looked at
// once those are met. An empty text means there is nothing to report.
std::string UIZonesAdapter::GetZoneDependencyText(const BrovanZoneController& zone, std::string_view suffix) const {
    const Brovan::Zones::BrovanZoneModel* model = zone.brovanModel();
    if (!model) return {};
    // Requirements are stored per target level, so a zone at level 2 is checked against those for
    // level 3.
    const std::int32_t next = model->level + 1;
    const auto* dependencies = container.TryResolve<Brovan::Zones::IZoneDependenciesService>();
    if (dependencies && !dependencies->AreZoneDependenciesMet(zone)) {
        // The required zone is looked up by id to get its localized name, which goes into the
        // sentence along with the level it must reach.
        const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
        const std::string requiredId = model->GetZoneRequired(next);
        const auto* required = zones ? dynamic_cast<BrovanZoneController*>(zones->Find(requiredId)) : nullptr;
        // A requirement naming no zone reads with the id, so the text never points at nothing.
        const std::string name = required ? GetZoneName(*required) : requiredId;
        return Platform::FillPlaceholders(Localization::GetText("UI_DEPENDENCY_ZONE_" + std::string(suffix), UI_SHEET),
                                          {name, std::to_string(model->GetZoneLevelRequired(next))});
    }
    const std::string investigation = model->GetInvestigationRequired(next);
    // No text when the next level requires no investigation or the required one is already
    // unlocked.
    if (investigation.empty() || IsInvestigationUnlocked(investigation)) return {};
    return GetInvestigationDependencyText(investigation, suffix);
}

// Builds the sentence without checking whether the investigation is unlocked;
// GetZoneDependencyText does that before calling. If the investigation or its adapter cannot be
// found, the id stands in for the name.
std::string UIZonesAdapter::GetInvestigationDependencyText(const std::string& investigationId,
                                                           std::string_view suffix) const {
    const auto* investigations = container.TryResolve<Brovan::Investigation::IInvestigationSystem>();
    const auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    const auto* investigation = investigations ? investigations->Find(investigationId) : nullptr;
    const std::string name = investigation && adapter ? adapter->GetInvestigationName(*investigation) : investigationId;
    return Platform::FillPlaceholders(
        Localization::GetText("UI_DEPENDENCY_INVESTIGATION_" + std::string(suffix), UI_SHEET), {name});
}

bool UIZonesAdapter::IsInvestigationUnlocked(const std::string& id) const {
    const auto* investigations = container.TryResolve<Brovan::Investigation::IInvestigationSystem>();
    return investigations && investigations->IsInvestigationUnlocked(id);
}

// To be called once a zone's build has ended. The build menu is dealt with first, then the room
// menus, then the main menu, which is refreshed even if there are no zone menus.
void UIZonesAdapter::RefreshMenusOnBuildFinished(const Tamsel::Zones::ZoneController& zone) const {
    using eRoomMenu = IZoneMenus::eRoomMenu;
    if (auto* menus = container.TryResolve<IZoneMenus>()) {
        // The build menu is closed only if it shows the finished zone, compared by id. A menu open
        // for another zone stays open.
        if (const Tamsel::Zones::ZoneController* shown = menus->BuildMenuZone();
            shown && shown->Model().id == zone.Model().id)
            menus->HideBuildMenu();
        // A menu missing from this list is not refreshed here, so a new room menu that depends on
        // build state has to be added.
        for (eRoomMenu menu :
             {eRoomMenu::STORAGE_ROOM, eRoomMenu::RECEPTION, eRoomMenu::OFFICE_ROOM, eRoomMenu::GENERATOR_ZONE,
              eRoomMenu::DELIVERY_ROOM, eRoomMenu::DELIVERY_ZONE, eRoomMenu::MANAGEMENT_ROOM})
            menus->TryRefresh(menu);
    }
    if (auto* mainMenu = container.TryResolve<UI::IMainMenuController>()) mainMenu->Refresh();
}

// The predicate tests for a Brovan zone before the type, so the cast around the search succeeds
// for whatever zone it finds. Null means there is no vault zone.
BrovanZoneController* UIZonesAdapter::GetVaultController() const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones) return nullptr;
    return dynamic_cast<BrovanZoneController*>(zones->FindFirst([](const Tamsel::Zones::ZoneController& zone) {
        return dynamic_cast<const BrovanZoneController*>(&zone) && zone.Model().Template().zoneType == MONEY_VAULT_TYPE;
    }));
}

// Follows the chain from currency service to money controller to capacity service and returns null
// if a link is missing or the controller is of another type. Both capacity methods go through
// here.
const Tamsel::Currency::ICurrencyCapacityService* UIZonesAdapter::MoneyCapacity() const {
    auto* currencies = container.TryResolve<Brovan::Currency::ICurrencyService>();
    const auto* money =
        currencies ? dynamic_cast<const Brovan::Currency::BrovanCurrencyController*>(currencies->MoneyController())
                   : nullptr;
    return money ? &money->CapacityService() : nullptr;
}

// The figure comes from the money currency and not from the vault zone, so it does not depend on
// GetVaultController finding one.
std::int64_t UIZonesAdapter::GetVaultCapacity() const {
    const auto* capacity = MoneyCapacity();
    return capacity ? WholeCapacity(capacity->CurrencyCapacity()) : 0;
}

std::int64_t UIZonesAdapter::GetNextVaultCapacity() const {
    const auto* capacity = MoneyCapacity();
    return capacity ? WholeCapacity(capacity->NextCurrencyCapacity()) : 0;
}

bool UIZonesAdapter::DeliveryBoothCanShowDocumentToRetrieve(const DeliveryBoothController& booth) const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    return zones && DeliveryBoothController::CanShowDocumentChoice(booth, *zones);
}

// Showing the choice and being allowed to change it are separate questions. This one depends on
// the delivery control investigation, while the display check above works from the zones.
bool UIZonesAdapter::DeliveryBoothCanUseChooseDocumentToRetrieve(const DeliveryBoothController& booth) const {
    return DeliveryBoothController::CanChangeDocumentChoice(
        booth, IsInvestigationUnlocked(std::string(DELIVERY_CONTROL_INVESTIGATION_ID)));
}

// Names the same investigation that DeliveryBoothCanUseChooseDocumentToRetrieve tests, so the
// message matches the reason the choice is blocked. It returns a text even after the unlock.
std::string UIZonesAdapter::GetAlertMessageForDeliveryControlInvestigation() const {
    return GetInvestigationDependencyText(std::string(DELIVERY_CONTROL_INVESTIGATION_ID), "SHORT");
}

// Without a zones system the list still holds ALL, so IsDocumentAvailable accepts that value and
// GetNextDocumentToRetrieve has an entry to work with.
std::vector<eDocumentsToRetrieve> UIZonesAdapter::GetAvailableDocumentsToRetrieve() const {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    return zones ? DeliveryBoothController::AvailableChoices(*zones)
                 : std::vector<eDocumentsToRetrieve>{eDocumentsToRetrieve::ALL};
}

bool UIZonesAdapter::IsDocumentAvailable(eDocumentsToRetrieve value) const {
    const std::vector<eDocumentsToRetrieve> available = GetAvailableDocumentsToRetrieve();
    return std::find(available.begin(), available.end(), value) != available.end();
}

// Works out the neighbouring choice without touching a booth; ChangeDocumentToRetrieve is the
// method that applies a change.
eDocumentsToRetrieve UIZonesAdapter::GetNextDocumentToRetrieve(eDocumentsToRetrieve current, bool forward) const {
    return DeliveryBoothController::NextChoice(GetAvailableDocumentsToRetrieve(), current, forward);
}

// The method is const because the adapter stays the same; the booth is what changes. Without a
// zones system the booth keeps its current choice.
void UIZonesAdapter::ChangeDocumentToRetrieve(DeliveryBoothController& booth, bool forward) const {
    if (const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>())
        booth.ChangeDocumentToRetrieve(*zones, forward);
}

std::shared_ptr<Platform::Engine::Sprite> UIZonesAdapter::GetDeliveryBoothDocumentToRetrieveSprite(
    const DeliveryBoothController& booth) const {
    auto* assets = container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>();
    if (!assets) return nullptr;
    // The sprite name uses the choice in lower case, while the text key below uses it as ToString
    // returns it.
    return assets->ProvideResourceByName<Platform::Engine::Sprite>(
        Platform::FillPlaceholders(DOCUMENT_TO_RETRIEVE_SPRITE_FORMAT, {Lower(ToString(booth.DocumentsToRetrieve()))}));
}

std::string UIZonesAdapter::GetDeliveryBoothDocumentToRetrieveLocalization(const DeliveryBoothController& booth) const {
    return Localization::GetText(
        Platform::FillPlaceholders(DOCUMENT_TO_RETRIEVE_FORMAT, {ToString(booth.DocumentsToRetrieve())}), UI_SHEET);
}

} // namespace Tamsel::Brovan::Game::Zones
