/*
 * Registers the marketing services in the container, each interface with the class that fulfils
 * it. The classes take their collaborators from the container in their own constructors, so a
 * binding dropped here shows up as a failed resolve in another class.
 */
#include "Game/Marketing/MarketingGameInstaller.h"

#include "Game/Marketing/IMarketingMenu.h"
#include "Game/Marketing/MarketingCampaignDurationProvider.h"
#include "Game/Marketing/MarketingCampaignPricingService.h"
#include "Game/Marketing/MarketingClientCreationSpeedProvider.h"
#include "Game/Marketing/MarketingEventsListener.h"
#include "Game/Marketing/MarketingStaticModelProvider.h"
#include "Game/Marketing/MarketingSystem.h"
#include "Game/Marketing/MarketingUnlockedService.h"
#include "Game/Marketing/UIMarketingAdapter.h"
#include "Game/Save/Ports/SystemPersistentDataPort.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Marketing {

void MarketingGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IMarketingCampaignDurationProvider>().To<MarketingCampaignDurationProvider>().AsSingle();
    container.Bind<IMarketingUnlockedService>().To<MarketingUnlockedService>().AsSingle();
    container.Bind<IMarketingStaticModelProvider>().To<MarketingStaticModelProvider>().AsSingle();
    container.Bind<IMarketingCampaignPricingService>().To<MarketingCampaignPricingService>().AsSingle();
    container.Bind<IMarketingClientCreationProvider>().To<MarketingClientCreationSpeedProvider>().AsSingle();
    container.Bind<IMarketingEventsListener>().To<MarketingEventsListener>().AsSingle();
    // MarketingEventsListener resolves an IMarketingMenu, so one has to be bound even while no
    // real menu exists.
    Platform::DI::StandIn<IMarketingMenu, NoMarketingMenu>(container);
    // One binding covers the class and both interfaces, so the clients' side and the simulation of
    // the time away work on the same active campaign and client timer.
    container.Bind<MarketingSystem, Clients::IMarketingSystem, Away::IMarketingSimulation>()
        .To<MarketingSystem>()
        .AsSingle();
    container.Bind<UIMarketingAdapter>().AsSingle();
    // The record type is the one that MarketingSystem generates and loads.
    container.Bind<IPersistentDataPort<MarketingSystemPersistentModel>>()
        .To<SystemPersistentDataPort<MarketingSystem, MarketingSystemPersistentModel>>()
        .AsSingle();
}

} // namespace Tamsel::Brovan::Game::Marketing
