#include "Game/Season/Services/SeasonGameInstaller.h"

#include "Game/Season/DefaultBrovanSeasonPrizeClaimService.h"
#include "Game/Season/DefaultSeasonUIAdapter.h"
#include "Game/Season/Features/SeasonProceduresFeature.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Season/Services/BrovanSeasonControllerFactory.h"
#include "Game/Season/Services/BrovanSeasonEndConditionsService.h"
#include "Game/Season/Services/BrovanSeasonEndDialogService.h"
#include "Game/Season/Services/BrovanSeasonPointsMultiplierService.h"
#include "Game/Season/Services/BrovanSeasonResetService.h"
#include "Game/Season/Services/BrovanSeasonStartConditionsService.h"
#include "Game/Season/Services/BrovanSeasonStaticModelProvider.h"
#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"
#include "Game/Season/Services/BrovanSeasonTimeProvider.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPremiumPurchaseService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPrizeClaimService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonPrizeControllerFactory.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Season {

namespace {

template <class I, class C>
void BindUnlessBound(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace

void SeasonGameInstaller::BindProceduresFeature(Platform::DI::DiContainer& container) {
    using Features::SeasonProceduresFeature;
    if (!container.HasBinding<Brovan::Season::ISeasonProceduresFeature>())
        container.Bind<Brovan::Season::ISeasonProceduresFeature, SeasonProceduresFeature>()
            .To<SeasonProceduresFeature>()
            .AsSingle();
}

void SeasonGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Brovan::Season;
    BindUnlessBound<ISeasonStaticModelProvider, BrovanSeasonStaticModelProvider>(container);
    BindUnlessBound<ISeasonControllerFactory, BrovanSeasonControllerFactory>(container);
    BindUnlessBound<ISeasonTimeProvider, BrovanSeasonTimeProvider>(container);
    if (!container.HasBinding<ISeasonStartConditionsService>())
        container.Bind<ISeasonStartConditionsService, BrovanSeasonStartConditionsService>()
            .To<BrovanSeasonStartConditionsService>()
            .AsSingle();
    BindUnlessBound<ISeasonEndConditionsService, BrovanSeasonEndConditionsService>(container);
    BindUnlessBound<ISeasonResetService, BrovanSeasonResetService>(container);
    BindUnlessBound<ISeasonSystemEventsListener, BrovanSeasonSystemEventsListener>(container);
    BindUnlessBound<ISeasonPointsMultiplierService, BrovanSeasonPointsMultiplierService>(container);
    if (!container.HasBinding<BrovanSeasonCaseService>())
        container.Bind<BrovanSeasonCaseService, ISeasonCaseService>().To<BrovanSeasonCaseService>().AsSingle();
    if (!container.HasBinding<ISeasonEndDialogService>())
        container.Bind<ISeasonEndDialogService, BrovanSeasonEndDialogService>()
            .To<BrovanSeasonEndDialogService>()
            .AsSingle();
    BindProceduresFeature(container);
    // The prize track's claims, controllers and pass come with the season prizes; until then they do nothing.
    Platform::DI::StandIn<ISeasonPrizeClaimService, DefaultSeasonPrizeClaimService>(container);
    Platform::DI::StandIn<ISeasonPrizeControllerFactory, DefaultSeasonPrizeControllerFactory>(container);
    Platform::DI::StandIn<ISeasonPremiumPurchaseService, DefaultSeasonPremiumPurchaseService>(container);
    Platform::DI::StandIn<IBrovanSeasonPrizeClaimService, DefaultBrovanSeasonPrizeClaimService>(container);
    Platform::DI::StandIn<ISeasonUIAdapter, DefaultSeasonUIAdapter>(container);
}

} // namespace Tamsel::Brovan::Game::Season
