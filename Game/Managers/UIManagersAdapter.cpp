/*
 * Gives the shop what it shows and does with managers: localized texts, portraits and type icons,
 * and the managers that come with an in-app pack. Rows come from the static models service, while
 * the hired state is asked of the managers service at each call, so the adapter keeps no state of
 * its own. The descriptions of one manager and of a list end in the same GetDescription. The asset
 * provider, the season and the marketing rows may be missing, and icons then fall back to a
 * default or come back empty.
 */
#include "Game/Managers/UIManagersAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Utils/FloatExtensions.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Model/Rows/BrovanManagerStaticModel.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Game/Utils/BrovanExtensionUtils.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Secondary/IManagerStaticModelsService.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::Managers {

namespace {

using Platform::Localization::Localization;
using Tamsel::Managers::ManagersService;

constexpr const char* NO_ADS_DESCRIPTION = "NOADS_MANAGER_DESC_SHORT";
constexpr const char* OFFLINE_DESCRIPTION = "OFFLINE_MANAGER_DESC";
constexpr const char* PROFITS_DESCRIPTION = "PROFITS_MANAGER_DESC";
constexpr const char* CAPACITY_DESCRIPTION = "CAPACITY_MANAGER_DESC";
constexpr const char* SEASON_POINTS_DESCRIPTION = "SEASON_POINTS_MANAGER_DESC";
constexpr const char* HIRED_LABEL = "UI_HIRED_";
// Joined with the id in lower case: RAVEN gives family_raven.
constexpr const char* PORTRAIT_PREFIX = "family_";

// A whole number, halves to even, with group separators.
std::string Whole(float value) {
    // nearbyint follows the current rounding mode, by default half to even: 12.5 gives 12 and
    // 1212.5 gives 1,212, where std::round would give 13 and 1,213.
    return Core::Game::Utils::FloatExtensions::ToDotSeparated(std::nearbyint(value), "N0");
}

std::string Filled(const char* key, const std::string& value) {
    return Platform::FillPlaceholders(Localization::GetText(key, UIManagersAdapter::LOCALIZATION_EXCEL_SHEET), {value});
}

const std::vector<std::string>& Listed(const BrovanInAppStaticModel* inApp) {
    // Static, because a reference to it is returned; a local would be gone by the time the caller
    // loops over it.
    static const std::vector<std::string> none;
    return inApp ? inApp->managers : none;
}

} // namespace

// The two services found by Resolve are required; the three found by TryResolve may be null and
// are checked where they are used.
UIManagersAdapter::UIManagersAdapter(Platform::DI::DiContainer& container)
    : UIManagersAdapter(Collaborators{container.Resolve<Tamsel::Managers::IManagerService>(),
                                      container.Resolve<Tamsel::Managers::IManagerStaticModelsService>(),
                                      container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>(),
                                      container.TryResolve<Season::ISeasonProceduresFeature>(),
                                      container.TryResolve<Marketing::IMarketingStaticModelProvider>()}) {}

// RAVEN with _NAME looks up MN_RAVEN_NAME. A key the tables lack comes back as the text itself.
std::string UIManagersAdapter::GetManagerText(const BrovanManagerStaticModel& manager, std::string_view suffix) const {
    return Localization::GetText("MN_" + manager.id + std::string(suffix), LOCALIZATION_EXCEL_SHEET);
}

std::string UIManagersAdapter::GetManagerName(const BrovanManagerStaticModel& manager) const {
    return GetManagerText(manager, "_NAME");
}

std::string UIManagersAdapter::GetManagerPrefix(const BrovanManagerStaticModel& manager) const {
    return GetManagerText(manager, "_PREFIX");
}

std::string UIManagersAdapter::GetManagerQuote(const BrovanManagerStaticModel& manager) const {
    return GetManagerText(manager, "_QUOTE");
}

// Comes from the UI sheet, unlike the manager's other texts.
std::string UIManagersAdapter::GetManagerHiredLabel(const BrovanManagerStaticModel& manager) const {
    return Localization::GetText(HIRED_LABEL + manager.gender, UI_SHEET);
}

std::shared_ptr<Platform::Engine::Sprite> UIManagersAdapter::Sprite(const std::string& name) const {
    // An empty name is a normal input: GetManagerTypeIconName gives one for types without an icon,
    // and it stops here before the provider.
    if (name.empty() || !c.assets) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(name);
}

std::shared_ptr<Platform::Engine::Sprite> UIManagersAdapter::GetManagerIcon(
    const BrovanManagerStaticModel& manager) const {
    return Sprite(PORTRAIT_PREFIX + Platform::ToLowerAscii(manager.id));
}

std::string UIManagersAdapter::GetManagerTypeIconName(const std::string& type) const {
    if (type == ManagersService::NO_ADS_MANAGER) return "icon_forbidden";
    if (type == ManagersService::OFFLINE_TYPE) return "icon_time";
    if (type == ManagersService::PROFITS_TYPE) return "icon_money";
    if (type == ManagersService::CAPACITY_TYPE) return "icon_safe";
    if (type != ManagersService::SEASON_POINTS_TYPE) return {};
    // Season points show the default icon without a season feature or while it is inactive. An
    // active season uses the icon of its marketing row; with no such row, or no marketing
    // provider, the name is empty.
    if (!c.season || !c.season->IsFeatureActive()) return DEFAULT_SEASON_POINTS_ICON;
    const auto row = c.marketing ? c.marketing->GetMarketingStaticModel(c.season->SeasonProcedureType()) : nullptr;
    return row ? row->iconName : std::string();
}

std::shared_ptr<Platform::Engine::Sprite> UIManagersAdapter::GetManagerTypeIcon(const std::string& type) const {
    return Sprite(GetManagerTypeIconName(type));
}

// The value's unit depends on the type: hours for offline time, a fraction for profits and
// capacity (0.5 is shown as 50), and the factor itself for season points, with up to two decimals.
// Types without a text, such as ClueSpeed, give an empty string.
std::string UIManagersAdapter::GetDescription(const std::string& type, float value) const {
    if (type == ManagersService::NO_ADS_MANAGER)
        return Localization::GetText(NO_ADS_DESCRIPTION, LOCALIZATION_EXCEL_SHEET);
    if (type == ManagersService::OFFLINE_TYPE) return Filled(OFFLINE_DESCRIPTION, Whole(value));
    if (type == ManagersService::PROFITS_TYPE) return Filled(PROFITS_DESCRIPTION, Whole(100.0f * value));
    if (type == ManagersService::CAPACITY_TYPE) return Filled(CAPACITY_DESCRIPTION, Whole(100.0f * value));
    if (type == ManagersService::SEASON_POINTS_TYPE)
        return Filled(SEASON_POINTS_DESCRIPTION, Utils::BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(value, 2));
    return {};
}

std::string UIManagersAdapter::GetManagerDescription(const BrovanManagerStaticModel& manager) const {
    return GetDescription(manager.type, manager.value);
}

// Adds first and rounds once at the end: two Capacity managers of 0.125 give 25%, where adding
// their rounded values would give 24%.
std::string UIManagersAdapter::GetManagersTotalDescription(const Rows& managers, const std::string& type) const {
    float sum = 0.0f;
    for (const std::shared_ptr<BrovanManagerStaticModel>& manager : managers)
        if (manager && manager->type == type) sum += manager->value;
    return GetDescription(type, sum);
}

std::shared_ptr<BrovanManagerStaticModel> UIManagersAdapter::FindRow(const std::string& id) const {
    if (id.empty()) return nullptr;
    // Null both for an unknown id and for a row that is not of the game's own type, so callers
    // need one check.
    return std::dynamic_pointer_cast<BrovanManagerStaticModel>(c.rows.FindManagerStaticModel(id));
}

void UIManagersAdapter::TryHireInAppManagers(const BrovanInAppStaticModel* brovanInAppStaticModel) {
    // Ids go on unfiltered, in the pack's order; the service itself passes over empty and unknown
    // ones.
    for (const std::string& id : Listed(brovanInAppStaticModel)) c.managers.HireManager(id);
}

bool UIManagersAdapter::HasAnyInAppManager(const BrovanInAppStaticModel* brovanInAppStaticModel) const {
    const std::vector<std::string>& ids = Listed(brovanInAppStaticModel);
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return c.managers.HasManager(id); });
}

std::shared_ptr<BrovanManagerStaticModel> UIManagersAdapter::GetFirstInAppManager(
    const BrovanInAppStaticModel* inAppStaticModel) const {
    for (const std::string& id : Listed(inAppStaticModel))
        if (std::shared_ptr<BrovanManagerStaticModel> row = FindRow(id)) return row;
    return nullptr;
}

UIManagersAdapter::Rows UIManagersAdapter::GetAllInAppManagers(const BrovanInAppStaticModel* inAppStaticModel) const {
    return GetManagers(Listed(inAppStaticModel));
}

UIManagersAdapter::Rows UIManagersAdapter::GetManagers(const std::vector<std::string>& managerIds) const {
    Rows rows;
    // Keeps the order of the ids, and an id listed twice gives its row twice.
    for (const std::string& id : managerIds)
        if (std::shared_ptr<BrovanManagerStaticModel> row = FindRow(id)) rows.push_back(std::move(row));
    return rows;
}

// Stops at the first row of the type that is not held. A type with no rows has none missing, so
// the answer is true.
bool UIManagersAdapter::HasAllManagersOfType(const std::string& managerType) const {
    for (const auto& [id, row] : c.rows.GetManagerStaticModels())
        if (row && row->type == managerType && !c.managers.HasManager(row->id)) return false;
    return true;
}

} // namespace Tamsel::Brovan::Game::Managers
