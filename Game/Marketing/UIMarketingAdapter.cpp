/*
 * Stands between the menu and marketing: actions and prices pass straight to the marketing system,
 * while names, icons and percentages are put together here from rows, localization and assets. It
 * holds no campaign state of its own. Getters for the active campaign ask the system each time and
 * check that one runs before reading it, so the menu sees an end or a replacement at its next
 * call.
 */
#include "Game/Marketing/UIMarketingAdapter.h"

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Marketing/MarketingSystem.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureTypesProvider.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Marketing {

// The first three must be registered; the asset provider is only tried for and may stay null.
UIMarketingAdapter::UIMarketingAdapter(Platform::DI::DiContainer& container)
    : UIMarketingAdapter(Collaborators{container.Resolve<MarketingSystem>(),
                                       container.Resolve<IMarketingStaticModelProvider>(),
                                       container.Resolve<Procedures::IProcedureTypesProvider>(),
                                       container.TryResolve<Core::Game::AssetsProviders::IAssetProvider>()}) {}

void UIMarketingAdapter::CreateCampaign(const std::string& procedureType, std::int32_t aggressiveness) {
    c.marketing.CreateCampaign(procedureType, aggressiveness);
}

void UIMarketingAdapter::CancelActiveCampaign() { c.marketing.CancelActiveCampaign(); }

double UIMarketingAdapter::GetStartCampaignCost(const std::string& procedureType, std::int32_t aggressiveness) const {
    return c.marketing.GetStartCampaignCost(procedureType, aggressiveness);
}

float UIMarketingAdapter::GetCampaignDuration(const std::string& procedureType, std::int32_t aggressiveness) const {
    return c.marketing.GetCampaignDuration(procedureType, aggressiveness);
}

// Turns the system's fraction into percent: a bonus of 5 over a base weight of 10 is 0.5 and gives
// 50.
float UIMarketingAdapter::GetCampaignImprovementPercentage(const std::string& procedureType,
                                                           std::int32_t aggressiveness) const {
    return c.marketing.GetCampaignImprovement(procedureType, aggressiveness) * 100.0f;
}

bool UIMarketingAdapter::IsCampaignActive() const { return c.marketing.IsCampaignActive(); }

float UIMarketingAdapter::GetActiveCampaignRemainingTime() const {
    // The check guards the access, since reading through an empty optional is undefined.
    return IsCampaignActive() ? c.marketing.ActiveCampaign()->timeLeft : 0.0f;
}

float UIMarketingAdapter::GetActiveCampaignDuration() const {
    return IsCampaignActive() ? c.marketing.ActiveCampaign()->duration : 0.0f;
}

float UIMarketingAdapter::GetActiveCampaignImprovementPercentage() const {
    if (!IsCampaignActive()) return 0.0f;
    // Worked out anew from the type and level of the campaign, not stored with it, so it follows
    // the current row.
    return GetCampaignImprovementPercentage(GetActiveCampaignProcedureType(), GetActiveCampaignAggressiveness());
}

std::string UIMarketingAdapter::GetActiveCampaignProcedureType() const {
    return IsCampaignActive() ? c.marketing.ActiveCampaign()->procedureType : std::string();
}

std::int32_t UIMarketingAdapter::GetActiveCampaignAggressiveness() const {
    // 0 is also a real level, so the answer alone doesn't tell whether a campaign runs.
    return IsCampaignActive() ? c.marketing.ActiveCampaign()->aggressivenes : 0;
}

bool UIMarketingAdapter::IsMarketingCampaignUnlocked(const std::string& procedureType) const {
    return c.marketing.IsMarketingCampaignUnlocked(procedureType);
}

std::string UIMarketingAdapter::GetProcedureName(const std::string& procedureType) const {
    // The type becomes part of the text key: TRAFFIC gives UI_MARKETING_PROCEDURE_TRAFFIC, looked
    // up in the UI sheet.
    return Platform::Localization::Localization::GetText(Platform::FillPlaceholders(MARKETING_FORMAT, {procedureType}),
                                                         MARKETING_SHEET);
}

std::shared_ptr<Platform::Engine::Sprite> UIMarketingAdapter::GetProcedureIcon(const std::string& procedureType) const {
    const auto name = GetProcedureIconName(procedureType);
    // Both are checked before use: the name is missing without a row, the provider when none was
    // registered.
    if (!name || !c.assets) return nullptr;
    return c.assets->ProvideResourceByName<Platform::Engine::Sprite>(*name);
}

std::optional<std::string> UIMarketingAdapter::GetProcedureIconName(const std::string& procedureType) const {
    const auto row = c.rows.GetMarketingStaticModel(procedureType);
    if (!row) return std::nullopt;
    return row->iconName;
}

std::vector<std::string> UIMarketingAdapter::GetProcedureTypes() const { return c.types.GetProcedureTypes(); }

bool UIMarketingAdapter::ShouldResetMarketingMenu(const std::string& procedureType) const {
    // Kept in a local because each call returns a new vector, and begin and end have to come from
    // the same one.
    const auto types = GetProcedureTypes();
    return std::find(types.begin(), types.end(), procedureType) == types.end();
}

} // namespace Tamsel::Brovan::Game::Marketing
