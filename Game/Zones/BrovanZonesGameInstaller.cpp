#include "Game/Zones/BrovanZonesGameInstaller.h"

#include "Game/Model/BrovanZoneStaticModelsService.h"
#include "Game/Zones/BrovanZoneBonusProvider.h"
#include "Game/Zones/BrovanZoneCanLevelUpService.h"
#include "Game/Zones/BrovanZoneCurrencyProvider.h"
#include "Game/Zones/BrovanZoneDependenciesService.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/BrovanZonesTimedJobDurationProvider.h"
#include "Game/Zones/DefaultBrovanZonesEventsListenerProxy.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneControllerFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModelFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesInSceneService.h"
#include "Modules/Zones/Runtime/Secondary/RecordingZoneMarkerPools.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Zones {

namespace {

using Platform::DI::StandIn;

template <class C>
void BindSelfUnlessBound(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<C>()) container.Bind<C>().AsSingle();
}

} // namespace

void BrovanZonesGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using namespace Brovan::Zones;
    // Each kind's installer adds its model and controller classes here as it lands.
    BindSelfUnlessBound<BrovanZoneKinds>(c);
    StandIn<Tamsel::Zones::IZoneStaticModelsService, BrovanZoneStaticModelsService>(c);
    StandIn<Tamsel::Zones::IZoneModelFactory, BrovanZoneModelFactory>(c);
    StandIn<Tamsel::Zones::IZoneControllerFactory, BrovanZoneControllerFactory>(c);
    StandIn<Tamsel::Zones::IZonesInSceneService, BrovanZonesInSceneService>(c);
    // Until the build service binds the zone events proxy.
    StandIn<Tamsel::Zones::IZonesEventsListenerProxy, DefaultBrovanZonesEventsListenerProxy>(c);
    StandIn<Tamsel::TimedJobs::ITimedJobDurationProvider, BrovanZonesTimedJobDurationProvider>(c);
    StandIn<IZonesSystemPersistentService, BrovanZonesSystemPersistentService>(c);
    if (!c.HasBinding<IZoneDependenciesService>())
        c.Bind<BrovanZoneDependenciesService, IZoneDependenciesService>()
            .To<BrovanZoneDependenciesService>()
            .AsSingle();
    StandIn<IZoneCanLevelUpService, BrovanZoneCanLevelUpService>(c);
    StandIn<IZoneBonusProvider, BrovanZoneBonusProvider>(c);
    StandIn<IZoneCurrencyProvider, BrovanZoneCurrencyProvider>(c);
    // Until the zones' marker views land: markers that record what they are told.
    StandIn<IUpgradableZoneViewPool, RecordingUpgradableZoneViewPool>(c);
    StandIn<IZoneMoneyFxPool, RecordingZoneMoneyFxPool>(c);
    // The zones module's own defaults for the ports the game does not replace.
    Tamsel::Zones::ZonesGameDefaultInstaller::InstallDefaultPorts(c);
}

} // namespace Tamsel::Brovan::Game::Zones
