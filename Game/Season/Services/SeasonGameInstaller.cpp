/*
 * Wires the game's side of the seasons feature into a dependency container: services behind the
 * season module's interfaces, server calls, menu defaults and the text providers of the prize
 * kinds. InstallBindings does it in one pass, and a binding guarded by a HasBinding test is
 * skipped when the tested type is there already, so a replacement must be bound first. Which type
 * is tested matters where a service is bound under two. BindProceduresFeature can also be run
 * ahead of the rest, as the later pass then finds its interface bound.
 */
#include "Game/Season/Services/SeasonGameInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Purchases/Ports/DefaultPurchasesMenus.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/Features/SeasonProceduresFeature.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Game/Season/Services/BrovanSeasonCaseService.h"
#include "Game/Season/Services/BrovanSeasonControllerFactory.h"
#include "Game/Season/Services/BrovanSeasonEndConditionsService.h"
#include "Game/Season/Services/BrovanSeasonEndDialogService.h"
#include "Game/Season/Services/BrovanSeasonPointsMultiplierService.h"
#include "Game/Season/Services/BrovanSeasonPremiumPurchaseService.h"
#include "Game/Season/Services/BrovanSeasonPrizeClaimService.h"
#include "Game/Season/Services/BrovanSeasonPrizeControllerFactory.h"
#include "Game/Season/Services/BrovanSeasonResetService.h"
#include "Game/Season/Services/BrovanSeasonStartConditionsService.h"
#include "Game/Season/Services/BrovanSeasonStaticModelProvider.h"
#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"
#include "Game/Season/Services/BrovanSeasonTimeProvider.h"
#include "Game/Season/Services/SeasonCalls.h"
#include "Game/Season/Services/SeasonPrizeUIDataProviders.h"
#include "Game/Season/Services/SeasonUIAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Season {

namespace {

// Fits a service known by one type only; those bound under two types are written out in
// InstallBindings. The word template before To is needed because the type that Bind<I> returns
// depends on I.
template <class I, class C>
void BindUnlessBound(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

// The texts of one kind of prize, by the kind.
template <class C>
void BindPrizeUIDataProvider(Platform::DI::DiContainer& container, const char* kind) {
    // The id is part of the test, since the providers share one base type and differ only by kind.
    // Here To needs no template keyword, as the bound type is fixed.
    if (!container.HasBinding<SeasonPrizeUIDataProvider>(kind))
        container.Bind<SeasonPrizeUIDataProvider>().WithId(kind).To<C>().AsSingle();
}

} // namespace

// Tests the interface alone but binds the concrete class with it. A second run finds the interface
// and adds nothing, so InstallBindings may call this after an earlier call on its own.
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
    // Both types go into one Bind, so when the interface is bound already the concrete class is
    // not bound here either.
    if (!container.HasBinding<ISeasonStartConditionsService>())
        container.Bind<ISeasonStartConditionsService, BrovanSeasonStartConditionsService>()
            .To<BrovanSeasonStartConditionsService>()
            .AsSingle();
    BindUnlessBound<ISeasonEndConditionsService, BrovanSeasonEndConditionsService>(container);
    BindUnlessBound<ISeasonResetService, BrovanSeasonResetService>(container);
    BindUnlessBound<ISeasonSystemEventsListener, BrovanSeasonSystemEventsListener>(container);
    BindUnlessBound<ISeasonPointsMultiplierService, BrovanSeasonPointsMultiplierService>(container);
    // The test is on the concrete class, so a replacement bound only as ISeasonCaseService does
    // not stop this binding.
    if (!container.HasBinding<BrovanSeasonCaseService>())
        container.Bind<BrovanSeasonCaseService, ISeasonCaseService>().To<BrovanSeasonCaseService>().AsSingle();
    if (!container.HasBinding<ISeasonEndDialogService>())
        container.Bind<ISeasonEndDialogService, BrovanSeasonEndDialogService>()
            .To<BrovanSeasonEndDialogService>()
            .AsSingle();
    BindProceduresFeature(container);
    BindUnlessBound<ISeasonPrizeControllerFactory, BrovanSeasonPrizeControllerFactory>(container);
    // A replacement must be bound as IBrovanSeasonPrizeClaimService to be noticed; one bound only
    // as ISeasonPrizeClaimService is not looked at.
    if (!container.HasBinding<IBrovanSeasonPrizeClaimService>())
        container.Bind<IBrovanSeasonPrizeClaimService, ISeasonPrizeClaimService>()
            .To<BrovanSeasonPrizeClaimService>()
            .AsSingle();
    // Creators are bound for the three concrete calls; CallSeason and CallSeasonClaimPrizeBase set
    // no command of their own and get none.
    Core::CallFactory::BindCreatorOf<CallSeasonClaimFreePrize>(container);
    Core::CallFactory::BindCreatorOf<CallSeasonClaimPremiumPrize>(container);
    Core::CallFactory::BindCreatorOf<CallSeasonPurchasePremiumPass>(container);
    // The season's menus are the UI scene's (bound before this); without them no menu is open, and each shown
    // closes at once.
    Platform::DI::StandIn<ISeasonMenus, DefaultSeasonMenus>(container);
    if (!container.HasBinding<ISeasonPremiumPurchaseService>())
        container.Bind<ISeasonPremiumPurchaseService, IBrovanSeasonPremiumPurchaseService>()
            .To<BrovanSeasonPremiumPurchaseService>()
            .AsSingle();
    // The loading popup is the purchases' own; a scene without them opens and closes it at once.
    Platform::DI::StandIn<Purchases::IPurchasesMenus, Purchases::DefaultPurchasesMenus>(container);
    // Each line ties one provider to the string id of its kind; a further kind needs its own line.
    BindPrizeUIDataProvider<CoinsSeasonPrizeUIDataProvider>(container, BrovanSeasonConstants::PRIZE_TYPE_COINS);
    BindPrizeUIDataProvider<ClueSeasonPrizeUIDataProvider>(container, BrovanSeasonConstants::PRIZE_TYPE_CLUE);
    BindPrizeUIDataProvider<EnergySeasonPrizeUIDataProvider>(container, BrovanSeasonConstants::PRIZE_TYPE_ENERGY);
    BindPrizeUIDataProvider<MoneySeasonPrizeUIDataProvider>(container, BrovanSeasonConstants::PRIZE_TYPE_MONEY);
    BindPrizeUIDataProvider<SkillSeasonPrizeUIDataProvider>(container, BrovanSeasonConstants::PRIZE_TYPE_SKILL);
    BindUnlessBound<ISeasonUIAdapter, SeasonUIAdapter>(container);
    // Bound under its own class with no interface, so there is no To step.
    if (!container.HasBinding<BrovanSeasonAnalyticsService>())
        container.Bind<BrovanSeasonAnalyticsService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Season
