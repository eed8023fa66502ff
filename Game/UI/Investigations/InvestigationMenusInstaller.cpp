#include "Game/UI/Investigations/InvestigationMenusInstaller.h"

#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Investigations/InvestigationsMenuController.h"
#include "Game/UI/LocalInvestigationMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void InstallInvestigationMenus(Platform::DI::DiContainer& c) {
    auto* ui = c.TryResolve<BrovanUISystem>();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (container && !c.HasBinding<InvestigationsMenu>() &&
        BrovanUIInstaller::BindMenu<InvestigationsMenu, InvestigationsMenuController, IInvestigationsMenuController>(
            c, container->gameObject()))
        c.Bind<IMenuController>()
            .WithId(BrovanUISystem::INVESTIGATIONS_MENU_CONTROLLER)
            .To<InvestigationsMenuController>()
            .FromResolve();
    else if (!c.HasBinding<IInvestigationsMenuController>())
        Platform::Engine::Log::Warning("#UI# The scene lacks the investigations menu; it stays stood in");
    Platform::DI::StandIn<IInvestigationsMenuController, DefaultInvestigationsMenuController>(c);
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
}

} // namespace Tamsel::Brovan::Game::UI
