/*
 * Connects the investigation menus of the scene with the container: it finds the UI system's menus
 * container, binds each menu with its controller and adds the data service of the finish-wait
 * popup. A HasBinding check guards each step, so bindings that already exist are left alone. The
 * second function registers the component types by name and does not depend on the first.
 */
#include "Game/UI/Investigations/InvestigationMenusInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Investigations/InvestigationFinishWaitPopupDataService.h"
#include "Game/UI/Investigations/InvestigationsMenuController.h"
#include "Game/UI/Investigations/UpgradeInvestigationPopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void InstallInvestigationMenus(Platform::DI::DiContainer& c) {
    // A missing UI system and an empty reference both end as a null container. The return then
    // also leaves the data service at the end unbound.
    auto* ui = c.TryResolve<BrovanUISystem>();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (!container) {
        Platform::Engine::Log::Warning("#UI# The scene has no menus container: no investigation menu is shown");
        return;
    }
    // The order of the tests matters: BindMenu runs only while the menu is unbound, and the
    // controller gets its id only when BindMenu succeeded. The else branch is also reached when
    // the menu was bound before, so it looks for the interface and warns only if nothing provides
    // it.
    if (!c.HasBinding<InvestigationsMenu>() &&
        BrovanUIInstaller::BindMenu<InvestigationsMenu, InvestigationsMenuController, IInvestigationsMenuController>(
            c, container->gameObject()))
        c.Bind<IMenuController>()
            .WithId(BrovanUISystem::INVESTIGATIONS_MENU_CONTROLLER)
            .To<InvestigationsMenuController>()
            .FromResolve();
    else if (!c.HasBinding<IInvestigationsMenuController>())
        Platform::Engine::Log::Warning("#UI# The scene lacks the investigations menu; the research tree shows nowhere");
    // Same pattern as for the menu above, with the popup's own interface and id; one of the two
    // can be bound while the other is absent.
    if (!c.HasBinding<UpgradeInvestigationPopup>() &&
        BrovanUIInstaller::BindMenu<UpgradeInvestigationPopup, UpgradeInvestigationPopupController,
                                    IInvestigationPopupController>(c, container->gameObject()))
        c.Bind<IMenuController>()
            .WithId(BrovanUISystem::UPGRADE_INVESTIGATION_POPUP_CONTROLLER)
            .To<UpgradeInvestigationPopupController>()
            .FromResolve();
    else if (!c.HasBinding<IInvestigationPopupController>())
        Platform::Engine::Log::Warning("#UI# The scene lacks the upgrade investigation popup; no card opens");
    // A single shared instance, so the investigation chosen in SetUp is the one the later getters
    // read.
    if (!c.HasBinding<InvestigationFinishWaitPopupDataService>())
        c.Bind<InvestigationFinishWaitPopupDataService>().AsSingle();
}

void RegisterInvestigationMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<InvestigationsMenu>("InvestigationsMenu");
    registry.Register<InvestigationsMenuTabsContent>("InvestigationsMenuTabsContent");
    registry.Register<InvestigationsMenuWidgetsContent>("InvestigationsMenuWidgetsContent");
    registry.Register<InvestigationsGroupWidget>("InvestigationsGroupWidget");
    registry.Register<InvestigationTabButton>("InvestigationTabButton");
    registry.Register<InvestigationSquareWidget>("InvestigationSquareWidget");
    registry.Register<InvestigationIconWidget>("InvestigationIconWidget");
    registry.Register<InvestigationProgressBarWidget>("InvestigationProgressBarWidget");
    registry.Register<UpgradeInvestigationPopup>("UpgradeInvestigationPopup");
}

} // namespace Tamsel::Brovan::Game::UI
