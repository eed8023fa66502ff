/*
 * Registers the marketing menu's components by name and binds the menu with its controller under
 * the UI system's menus container.
 */
#include "Game/UI/Marketing/MarketingMenuInstaller.h"

#include "Game/UI/FeatureMenuBinding.h"
#include "Game/UI/Marketing/MarketingMenuController.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void MarketingMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    // Without a UI system or its container, nothing is bound here.
    if (!container) return;
    // The controller is bound under two interfaces: IMarketingMenuController to open the menu, and
    // Marketing::IMarketingMenu for marketing to refresh it.
    BindFeatureMenu<MarketingMenu, MarketingMenuController, IMarketingMenuController, Marketing::IMarketingMenu>(
        c, container->gameObject(), "MarketingMenu");
}

void RegisterMarketingMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<MarketingMenu>("MarketingMenu");
    registry.Register<ProcedureTypeSelectorWidget>("ProcedureTypeSelectorWidget");
    registry.Register<CampaignAggressivenessSelectorWidget>("CampaignAggressivenessSelectorWidget");
    registry.Register<CampaignInfoWidget>("CampaignInfoWidget");
    registry.Register<MarketingMenuInstaller>("MarketingMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
