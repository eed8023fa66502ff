/*
 * Fills the container with the zones' services, in an order that matters. InstallBindings
 * registers the zone state machine's actions, then binds the table of zone kinds, the services,
 * the marker pools and, last, the zones module's own defaults. A port that a test or an earlier
 * installer has bound keeps its binding, and the module's defaults come after the game's classes
 * so that they fill only what is left. The pools depend on scene objects found by id, so the scene
 * must hand these over before InstallBindings runs.
 */
#include "Game/Zones/BrovanZonesGameInstaller.h"

#include "Game/Model/BrovanZoneStaticModelsService.h"
#include "Game/Zones/BrovanZoneBonusProvider.h"
#include "Game/Zones/BrovanZoneBuildService.h"
#include "Game/Zones/BrovanZoneCanLevelUpService.h"
#include "Game/Zones/BrovanZoneCurrencyProvider.h"
#include "Game/Zones/BrovanZoneDependenciesService.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/BrovanZonesTimedJobDurationProvider.h"
#include "Game/Zones/BrovanSlotEventsListener.h"
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Game/Zones/Court/CourtZoneController.h"
#include "Game/Zones/Court/DefendantTableController.h"
#include "Game/Zones/Court/ProsecutorTableController.h"
#include "Game/Zones/Cubicle/CubicleController.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/DetectiveRoom/DetectiveRoomController.h"
#include "Game/Zones/DetectiveRoom/DetectiveTableController.h"
#include "Game/Zones/OfficeRoom/BrovanOfficeRoomEventsListener.h"
#include "Game/Zones/OfficeRoom/BrovanOfficeRoomProcedureGeneratorService.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomModel.h"
#include "Game/Zones/OfficeRoom/OfficeRoomsProfitsService.h"
#include "Game/Zones/OfficeRoom/OfficesAvailableForClientService.h"
#include "Game/Zones/Fsm/GameZoneFsmRegistration.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleViewPool.h"
#include "Game/Zones/Stats/ZoneStatProviderFactory.h"
#include "Game/Zones/Stats/ZonesStatsService.h"
#include "Game/Zones/UIManagementStatisticsAdapter.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneControllerFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModelFactory.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesInSceneService.h"
#include "Modules/Season/Runtime/Primary/DefaultSeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobViewsPool.h"
#include "Modules/Zones/Runtime/Primary/EmployeeNeededViewPool.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/UpgradableZoneViewPool.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFxPool.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/SceneObject.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Zones {

namespace {

using Platform::DI::StandIn;

// Scene objects share one type, so the id alone tells them apart. Callers test the result for
// null, since a scene need not hand over every object.
Platform::Engine::SceneObject* HandedOver(Platform::DI::DiContainer& c, std::string_view id) {
    return c.TryResolve<Platform::Engine::SceneObject>(std::string(id));
}

// The pool (bound as itself and as `Contracts`) of copies of the handed-over template under the handed-over
// container, unless one is bound already or either is missing.
template <class Pool, class View, class... Contracts>
void BindPool(Platform::DI::DiContainer& c, std::string_view templateId, std::string_view containerId) {
    // A second install on the same container stops here, so the first pool stays the only one.
    if (c.HasBinding<Pool>()) return;
    // A contract bound to some other class also counts, and it keeps the pool out altogether, even
    // under its own name. For example, when IZoneBuildJobViewsPool is already bound,
    // BrovanZoneBuildJobViewsPool is not bound at all, so there are never two pools drawing the
    // same marker.
    if constexpr (sizeof...(Contracts) > 0)
        if ((c.HasBinding<Contracts>() || ...)) return;
    // Checked before binding, not only when the pool is made: a binding that yields null would
    // still count as bound, and a default installed later could not take the contract. The
    // template must also carry the View component, as the pool is built from the component and not
    // from the bare object.
    Platform::Engine::SceneObject* templateObject = HandedOver(c, templateId);
    if (!templateObject || !templateObject->GetComponent<View>() || !HandedOver(c, containerId)) return;
    // One pool serves the class and its contracts. The method captures the two ids as views, not
    // as copies, so they must outlive the container's use of them; the static constexpr ids of the
    // installer do.
    c.Bind<Pool, Contracts...>()
        .template To<Pool>()
        .FromMethod([templateId, containerId](Platform::DI::DiContainer& c) -> std::unique_ptr<Pool> {
            // The objects are looked up again, because only the ids were captured and the scene
            // may have changed between binding and making the pool.
            Platform::Engine::SceneObject* from = HandedOver(c, templateId);
            View* view = from ? from->GetComponent<View>() : nullptr;
            Platform::Engine::SceneObject* container = HandedOver(c, containerId);
            // Both are dereferenced in the next step, so one that is gone by now gives no pool
            // instead of a null reference.
            if (!view || !container) return nullptr;
            return std::make_unique<Pool>(*view, *container, &c);
        })
        .AsSingle();
}

// The storage rooms' bubbles under the handed-over container, from whichever of the three templates are there.
void BindStorageBubblesPool(Platform::DI::DiContainer& c) {
    // Only the container is required here. Unlike in BindPool, a missing template does not prevent
    // the binding; it leaves its own kind of bubble without a template.
    if (c.HasBinding<StorageRoomDocumentsBubbleViewPool>() ||
        !HandedOver(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_CONTAINER))
        return;
    c.Bind<StorageRoomDocumentsBubbleViewPool>()
        .FromMethod([](Platform::DI::DiContainer& c) -> std::unique_ptr<StorageRoomDocumentsBubbleViewPool> {
            // Starts as three nulls, and the index ties a template to its kind of document, so a
            // gap must stay a gap. With only the archive template handed over the array is {null,
            // archive view, null}; closing it up would show the archive bubble for paralegal
            // documents.
            std::array<StorageRoomDocumentsBubbleView*, 3> templates{};
            for (std::size_t i = 0; i < templates.size(); ++i)
                if (Platform::Engine::SceneObject* from =
                        HandedOver(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_TEMPLATES[i]))
                    templates[i] = from->GetComponent<StorageRoomDocumentsBubbleView>();
            Platform::Engine::SceneObject* container =
                HandedOver(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_CONTAINER);
            // The container was there at binding time, but it is passed by reference, so it is
            // tested once more.
            if (!container) return nullptr;
            return std::make_unique<StorageRoomDocumentsBubbleViewPool>(templates, *container, &c);
        })
        .AsSingle();
}

} // namespace

// Ties a zone type to its classes. A type with its own model needs two matching calls: AddModel
// for the class to create, and AddController naming the same class as the model its controller
// works on. Change both together, or the controller is handed a model of another class.
void BrovanZonesGameInstaller::AddKinds(Brovan::Zones::BrovanZoneKinds& kinds) {
    using Brovan::Zones::BrovanZonesConstants;
    kinds.AddModel<OfficeRoomModel>(BrovanZonesConstants::OFFICEROOM_TYPE);
    kinds.AddController<OfficeRoomController, OfficeRoomModel>(BrovanZonesConstants::OFFICEROOM_TYPE);
    kinds.AddController<ReceptionController>(BrovanZonesConstants::RECEPTION_TYPE);
    kinds.AddController<ReceptionBoothController>(BrovanZonesConstants::RECEPTION_BOOTH_TYPE);
    kinds.AddController<GeneratorZoneController>(BrovanZonesConstants::GENERATOR_TYPE);
    kinds.AddController<StorageRoomController>(BrovanZonesConstants::STORAGE_ROOM_TYPE);
    // The second type with a model of its own, paired with its controller in the same way as the
    // office room.
    kinds.AddModel<DeliveryBoothModel>(BrovanZonesConstants::DELIVERY_BOOTH_TYPE);
    kinds.AddController<DeliveryBoothController, DeliveryBoothModel>(BrovanZonesConstants::DELIVERY_BOOTH_TYPE);
    kinds.AddController<CourtZoneController>(BrovanZonesConstants::COURT_ZONE_TYPE);
    kinds.AddController<ProsecutorTableController>(BrovanZonesConstants::PROSECUTOR_TABLE_TYPE);
    kinds.AddController<DefendantTableController>(BrovanZonesConstants::DEFENDANT_TABLE_TYPE);
    kinds.AddController<DetectiveRoomController>(BrovanZonesConstants::DETECTIVEROOM_TYPE);
    kinds.AddController<DetectiveTableController>(BrovanZonesConstants::DETECTIVE_TABLE_TYPE);
    kinds.AddController<CubicleController>(BrovanZonesConstants::CUBICLE_TYPE);
}

void BrovanZonesGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using namespace Brovan::Zones;
    // Takes no container, so no earlier binding can hold it back: it runs on every call of
    // InstallBindings.
    RegisterGameZoneFsmActions();
    // The game's zone kinds; each kind adds its model and controller classes in AddKinds as it lands.
    if (!c.HasBinding<BrovanZoneKinds>())
        c.Bind<BrovanZoneKinds>()
            .FromMethod([](Platform::DI::DiContainer&) {
                // The table is filled before it is handed out, so the factories that look kinds up
                // in it never see it half built.
                auto kinds = std::make_unique<BrovanZoneKinds>();
                AddKinds(*kinds);
                return kinds;
            })
            .AsSingle();
    // In these calls the port comes first and the class that answers it second. To replace a
    // service, bind its port before this installer runs.
    StandIn<IOfficeRoomProcedureGeneratorService, BrovanOfficeRoomProcedureGeneratorService>(c);
    StandIn<IOfficeRoomEventsListener, BrovanOfficeRoomEventsListener>(c);
    StandIn<Brovan::Zones::IOfficesAvailableForClientService, OfficesAvailableForClientService>(c);
    StandIn<Tamsel::Zones::IZoneStaticModelsService, BrovanZoneStaticModelsService>(c);
    StandIn<Tamsel::Zones::IZoneModelFactory, BrovanZoneModelFactory>(c);
    StandIn<Tamsel::Zones::IZoneControllerFactory, BrovanZoneControllerFactory>(c);
    StandIn<Tamsel::Zones::IZonesInSceneService, BrovanZonesInSceneService>(c);
    // The game's answer to taps and builds; tests bind recording ones first.
    StandIn<Tamsel::Zones::IZonesEventsListenerProxy, BrovanZonesEventsListenerProxy>(c);
    StandIn<Tamsel::Zones::ISlotEventsListener, BrovanSlotEventsListener>(c);
    StandIn<Tamsel::TimedJobs::ITimedJobDurationProvider, BrovanZonesTimedJobDurationProvider>(c);
    // This service binds itself, because one object has to answer for two ports, which the
    // one-port calls around it do not express.
    BrovanZonesSystemPersistentService::BindUnlessBound(c);
    // Bound under the class as well as the port, so that code asking for either gets the same
    // object. The test looks at the port alone: a replacement bound there also leaves the class
    // unbound.
    if (!c.HasBinding<IZoneDependenciesService>())
        c.Bind<BrovanZoneDependenciesService, IZoneDependenciesService>()
            .To<BrovanZoneDependenciesService>()
            .AsSingle();
    StandIn<IZoneCanLevelUpService, BrovanZoneCanLevelUpService>(c);
    StandIn<IZoneBonusProvider, BrovanZoneBonusProvider>(c);
    StandIn<IZoneCurrencyProvider, BrovanZoneCurrencyProvider>(c);
    // Until the feature menus land, the menus the build service opens complete at once.
    StandIn<IZoneMenus, DefaultZoneMenus>(c);
    StandIn<IBrovanZoneBuildService, BrovanZoneBuildService>(c);
    // The rooms' figures and the menus' facades over them.
    StandIn<IZoneStatProviderFactory, ZoneStatProviderFactory>(c);
    StandIn<IZonesStatsService, ZonesStatsService>(c);
    // These adapters and the profits service have no port in front of them, so the test and the
    // binding both use the class itself.
    if (!c.HasBinding<UIZonesAdapter>()) c.Bind<UIZonesAdapter>().AsSingle();
    if (!c.HasBinding<UIManagementStatisticsAdapter>()) c.Bind<UIManagementStatisticsAdapter>().AsSingle();
    if (!c.HasBinding<OfficeRoomsProfitsService>()) c.Bind<OfficeRoomsProfitsService>().AsSingle();
    // Until the seasons are built: no season, so only the base procedure types stay at the reception.
    StandIn<Season::ISeasonProceduresFeature, Season::DefaultSeasonProceduresFeature>(c);
    using Self = BrovanZonesGameInstaller;
    // The template arguments are the pool, the component its template must carry, and the port it
    // answers. This has to run before the module's default ports are installed, or the default
    // would hold the port and BindPool would step back.
    BindPool<BrovanZoneBuildJobViewsPool, BrovanZoneBuildJobView, Tamsel::Zones::IZoneBuildJobViewsPool>(
        c, Self::BUILD_JOB_VIEW_TEMPLATE, Self::BUILD_JOB_POOL_CONTAINER);
    // No port is named here, so only an earlier binding of the pool class itself holds this one
    // back.
    BindPool<OfficeDocumentsRequiredBubbleViewPool, OfficeDocumentsRequiredBubbleView>(
        c, Self::DOCUMENTS_BUBBLE_TEMPLATE, Self::DOCUMENTS_BUBBLE_CONTAINER);
    BindPool<EmployeeNeededViewPool, EmployeeNeededView, IEmployeeNeededViewPool>(c, Self::EMPLOYEE_NEEDED_TEMPLATE,
                                                                                  Self::EMPLOYEE_NEEDED_CONTAINER);
    BindPool<UpgradableZoneViewPool, UpgradableZoneView, IUpgradableZoneViewPool>(c, Self::UPGRADABLE_ZONE_TEMPLATE,
                                                                                  Self::UPGRADABLE_ZONE_CONTAINER);
    BindPool<ZoneMoneyFxPool, ZoneMoneyFx, IZoneMoneyFxPool>(c, Self::MONEY_FX_TEMPLATE, Self::MONEY_FX_CONTAINER);
    // Bound by its own function, since this pool takes three templates where BindPool handles one.
    BindStorageBubblesPool(c);
    // The zones module's own defaults for the ports the game does not replace.
    Tamsel::Zones::ZonesGameDefaultInstaller::InstallDefaultPorts(c);
}

} // namespace Tamsel::Brovan::Game::Zones
