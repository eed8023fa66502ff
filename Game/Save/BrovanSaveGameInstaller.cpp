/*
 * Wires the save into the container: the save core, the generator, the load service, the zones'
 * view of the root, and a port for each system's record. Ports come in two kinds: one merely keeps
 * the record, the other passes it to a system that is looked up on first use. A port bound earlier
 * takes precedence over both, so feature installers that bring their own must run before this one.
 */
#include "Game/Save/BrovanSaveGameInstaller.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentModelGeneratorService.h"
#include "Game/Save/BrovanPersistentModelLoadService.h"
#include "Game/Save/BrovanZoneSaveDataService.h"
#include "Game/Save/Ports/DefaultCitySystemPersistentService.h"
#include "Game/Save/Ports/DefaultPersistentDataPort.h"
#include "Game/Save/Ports/BrovanStatisticsSaveDataService.h"
#include "Game/Save/Ports/DefaultZonesSystemPersistentService.h"
#include "Game/Save/Ports/SystemPersistentDataPort.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ISaveProgressTimeReducerService.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/savecore/Runtime/Primary/SaveCoreInstaller.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game {

namespace {

// Unless the system's own installer, which runs before this one, bound its port already.
template <class TRecord>
void BindStandIn(Platform::DI::DiContainer& container) {
    Platform::DI::StandIn<IPersistentDataPort<TRecord>, DefaultPersistentDataPort<TRecord>>(container);
}

// The port over the system that makes and takes its own record, unless one is bound already.
template <class TSystem, class TRecord, class Calls = SystemRecordCalls<TSystem, TRecord>>
void BindSystemPort(Platform::DI::DiContainer& container) {
    // The check is on the port, not on the system: with no TSystem bound the port is still made,
    // and then keeps the record itself.
    if (container.HasBinding<IPersistentDataPort<TRecord>>()) return;
    // One instance has to serve both load and save, because the system found and any record kept
    // live inside the port; a second instance would start with an empty record and save that.
    container.Bind<IPersistentDataPort<TRecord>>()
        .template To<SystemPersistentDataPort<TSystem, TRecord, Calls>>()
        .AsSingle();
}

// The managers service makes its record with Save and takes it with Load; a null stored record holds no manager.
struct ManagerRecordCalls {
    static std::optional<ManagerServicePersistentModel> Generate(Tamsel::Managers::IManagerService& managers) {
        return managers.Save();
    }
    static void Load(Tamsel::Managers::IManagerService& managers,
                     const std::optional<ManagerServicePersistentModel>& record) {
        // This Load takes a record rather than a pointer, so null becomes a default record here,
        // where SystemRecordCalls would pass nullptr on.
        managers.Load(record ? *record : ManagerServicePersistentModel{});
    }
};

} // namespace

void BrovanSaveGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Save::SaveCoreInstaller<BrovanGamePersistentModel>().InstallBindings(container);
    container.Bind<Save::IPersistentModelGeneratorService<BrovanGamePersistentModel>>()
        .To<BrovanPersistentModelGeneratorService>()
        .AsSingle();
    container.Bind<BrovanPersistentModelLoadService>().AsSingle();
    // Bound under its own class and the zones' interface, so either lookup reaches the service.
    container.Bind<BrovanZoneSaveDataService, Brovan::Zones::IBrovanZoneSaveDataService>()
        .To<BrovanZoneSaveDataService>()
        .AsSingle();

    // Stand-ins, one per game system, until that system binds its own: each gives way to a binding that a
    // feature installer made first.
    Platform::DI::StandIn<ICitySystemPersistentService, DefaultCitySystemPersistentService>(container);
    Platform::DI::StandIn<IPersistentDataPort<StatisticsSaveModel>, BrovanStatisticsSaveDataService>(container);
    Platform::DI::StandIn<IZonesSystemPersistentService, DefaultZonesSystemPersistentService>(container);
    // Gives back exactly what the load handed it, null included; only before the first load is it
    // a default record.
    BindStandIn<CurrenciesPersistentData>(container);
    BindSystemPort<Brovan::Flags::IFlagsProviderService, FlagsPersistentModel>(container);
    BindSystemPort<Brovan::Video::IVideoProfitsService, VideoProfitsSaveModel>(container);
    // Needs its own calls because the managers service names them Save and Load.
    BindSystemPort<Tamsel::Managers::IManagerService, ManagerServicePersistentModel, ManagerRecordCalls>(container);
    BindStandIn<TutorialsPersistentData>(container);
    BindStandIn<EmployeesSystemPersistentModel>(container);
    // Looked up by the class itself, not an interface: a clients system bound only under another
    // type would not be found, and the port would just keep the record.
    BindSystemPort<Brovan::Clients::ClientsSystem, ClientsSystemPersistentModel>(container);
    BindSystemPort<Brovan::Investigation::IInvestigationSystem, InvestigationSystemPersistentModel>(container);
    BindStandIn<LawyersSystemPersistentModel>(container);
    BindStandIn<MarketingSystemPersistentModel>(container);
    BindSystemPort<Brovan::Season::ISeasonsSystem, SeasonsSystemPersistentModel>(container);
    BindSystemPort<Brovan::Energy::IEnergySystem, EnergySystemPersistentModel>(container);
    BindSystemPort<Brovan::Skills::ISkillsSystem, SkillsSystemPersistentModel>(container);
    BindSystemPort<Brovan::ProgressTimeReducer::ISaveProgressTimeReducerService, ProgressTimeReducerPersistentData>(
        container);
}

} // namespace Tamsel::Brovan::Game
