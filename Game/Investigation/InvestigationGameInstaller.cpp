/*
 * Binds the game's side of the investigation module: seven ports, and the adapter through which
 * the menus reach the investigations. The services take what they need from the same container in
 * their constructors, so their own dependencies must be resolvable by the time each is made.
 */
#include "Game/Investigation/InvestigationGameInstaller.h"

#include "Game/Investigation/InvestigationApplicatorService.h"
#include "Game/Investigation/InvestigationEventsListener.h"
#include "Game/Investigation/InvestigationPricingBonusProvider.h"
#include "Game/Investigation/InvestigationRequirementsService.h"
#include "Game/Investigation/InvestigationSpeedService.h"
#include "Game/Investigation/InvestigationStaticModelService.h"
#include "Game/Investigation/InvestigationTimeService.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Investigation {

void InvestigationGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Brovan::Investigation;
    // Each gives way to a binding made first (tests bind fakes above the scene).
    Platform::DI::StandIn<IInvestigationStaticModelService, InvestigationStaticModelService>(container);
    // Its constructor resolves IInvestigationSystem. The layer tests run this installer before the
    // module's own, so the service must not be created until both have run.
    Platform::DI::StandIn<IInvestigationRequirementsService, InvestigationRequirementsService>(container);
    Platform::DI::StandIn<IInvestigationApplicatorService, InvestigationApplicatorService>(container);
    Platform::DI::StandIn<IInvestigationSpeedService, InvestigationSpeedService>(container);
    Platform::DI::StandIn<IInvestigationTimeService, InvestigationTimeService>(container);
    Platform::DI::StandIn<IInvestigationPricingBonusProvider, InvestigationPricingBonusProvider>(container);
    Platform::DI::StandIn<IInvestigationEventsListener, InvestigationEventsListener>(container);
    // The adapter is bound as its own type and not behind a port, so the check for an earlier
    // binding is written out; AsSingle gives all users one shared instance.
    if (!container.HasBinding<UIInvestigationAdapter>()) container.Bind<UIInvestigationAdapter>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Investigation
