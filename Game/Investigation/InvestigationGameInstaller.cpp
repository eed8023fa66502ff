#include "Game/Investigation/InvestigationGameInstaller.h"

#include "Game/Investigation/DefaultInvestigationEventsListener.h"
#include "Game/Investigation/DefaultInvestigationPricingBonusProvider.h"
#include "Game/Investigation/InvestigationApplicatorService.h"
#include "Game/Investigation/InvestigationRequirementsService.h"
#include "Game/Investigation/InvestigationSpeedService.h"
#include "Game/Investigation/InvestigationStaticModelService.h"
#include "Game/Investigation/InvestigationTimeService.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Investigation {

void InvestigationGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Brovan::Investigation;
    using Platform::DI::StandIn;
    StandIn<IInvestigationStaticModelService, InvestigationStaticModelService>(container);
    StandIn<IInvestigationRequirementsService, InvestigationRequirementsService>(container);
    StandIn<IInvestigationApplicatorService, InvestigationApplicatorService>(container);
    StandIn<IInvestigationSpeedService, InvestigationSpeedService>(container);
    StandIn<IInvestigationTimeService, InvestigationTimeService>(container);
    StandIn<IInvestigationPricingBonusProvider, DefaultInvestigationPricingBonusProvider>(container);
    StandIn<IInvestigationEventsListener, DefaultInvestigationEventsListener>(container);
}

} // namespace Tamsel::Brovan::Game::Investigation
