/*
 * Registers the skills feature in the container. The skills module's interfaces are bound to the
 * game's implementations, followed by substitutes for the menus, targets and staff. Several
 * implementations resolve further services from the same container, such as the energy system and
 * the skills system, which are not bound here. Menus bound by the scene must be in place before
 * this runs, because the check for them is made only once.
 */
#include "Game/Skills/SkillsGameInstaller.h"

#include "Game/Skills/BrovanSkillActivationCostService.h"
#include "Game/Skills/BrovanSkillApplicatorService.h"
#include "Game/Skills/BrovanSkillControllerFactory.h"
#include "Game/Skills/BrovanSkillDynamicModelProvider.h"
#include "Game/Skills/BrovanSkillStaticModelProvider.h"
#include "Game/Skills/BrovanSkillTypesProvider.h"
#include "Game/Skills/BrovanSkillsEventsListener.h"
#include "Game/Skills/Ports/ISkillStaff.h"
#include "Game/Skills/Ports/ISkillTargets.h"
#include "Game/Skills/Ports/SkillsMenusStandIn.h"
#include "Game/Skills/SkillService.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Skills {

using namespace Brovan::Skills;

void SkillsGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ISkillActivationCostService>().To<BrovanSkillActivationCostService>().AsSingle();
    container.Bind<ISkillApplicatorService>().To<BrovanSkillApplicatorService>().AsSingle();
    container.Bind<ISkillControllerFactory>().To<BrovanSkillControllerFactory>().AsSingle();
    container.Bind<ISkillDynamicModelProvider>().To<BrovanSkillDynamicModelProvider>().AsSingle();
    container.Bind<ISkillStaticModelProvider>().To<BrovanSkillStaticModelProvider>().AsSingle();
    container.Bind<ISkillTypesProvider>().To<BrovanSkillTypesProvider>().AsSingle();
    // Also bound under its own type, because RefreshDraft is not part of the interface.
    container.Bind<ISkillsEventsListener, BrovanSkillsEventsListener>().To<BrovanSkillsEventsListener>().AsSingle();
    container.Bind<UISkillAdapter>().AsSingle();
    container.Bind<ISkillService>().To<SkillService>().AsSingle();
    // Without the skill menus on the scene's canvas: the activate-skills menu keeps its zone, and the refreshes are
    // recorded.
    if (!container.HasBinding<ISkillsMenus>())
        container.Bind<ISkillsMenus, SkillsMenusStandIn>().To<SkillsMenusStandIn>().AsSingle();
    // With NoSkillTargets, instant skills find nothing to act on but are still used up, since the
    // applicator ignores the targets' answer.
    Platform::DI::StandIn<ISkillTargets, NoSkillTargets>(container);
    // With NoSkillStaff, draft and speed requests do nothing, while the listener still refreshes
    // the menus and reports activations.
    Platform::DI::StandIn<ISkillStaff, NoSkillStaff>(container);
}

} // namespace Tamsel::Brovan::Game::Skills
