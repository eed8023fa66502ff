#include "Game/Zones/BrovanZonesGameInstaller.h"

#include "Game/Model/BrovanZoneStaticModelsService.h"
#include "Game/Zones/BrovanZoneBonusProvider.h"
#include "Game/Zones/BrovanZoneCanLevelUpService.h"
#include "Game/Zones/BrovanZoneCurrencyProvider.h"
#include "Game/Zones/BrovanZoneDependenciesService.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/BrovanZonesTimedJobDurationProvider.h"
#include "Game/Zones/DefaultBrovanZonesEventsListenerProxy.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneControllerFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModelFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesInSceneService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Secondary/RecordingZoneMarkerPools.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Zones {

namespace {

using Platform::DI::StandIn;

} // namespace

void BrovanZonesGameInstaller::AddKinds(Brovan::Zones::BrovanZoneKinds& kinds) {
    using Brovan::Zones::BrovanZonesConstants;
    kinds.AddController<ReceptionController>(BrovanZonesConstants::RECEPTION_TYPE);
    kinds.AddController<ReceptionBoothController>(BrovanZonesConstants::RECEPTION_BOOTH_TYPE);
}

void BrovanZonesGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using namespace Brovan::Zones;
    // The game's zone kinds; each kind adds its model and controller classes in AddKinds as it lands.
    if (!c.HasBinding<BrovanZoneKinds>())
        c.Bind<BrovanZoneKinds>()
            .FromMethod([](Platform::DI::DiContainer&) {
                auto kinds = std::make_unique<BrovanZoneKinds>();
                AddKinds(*kinds);
                return kinds;
            })
            .AsSingle();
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
    StandIn<IEmployeeNeededViewPool, RecordingEmployeeNeededViewPool>(c);
    // Until the seasons are built: no season, so only the base procedure types stay at the reception.
    StandIn<Season::ISeasonProceduresFeature, Season::DefaultSeasonProceduresFeature>(c);
    // The zones module's own defaults for the ports the game does not replace.
    Tamsel::Zones::ZonesGameDefaultInstaller::InstallDefaultPorts(c);
}

} // namespace Tamsel::Brovan::Game::Zones
