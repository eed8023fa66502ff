#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Game/Save/Ports/IPrestigeService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {

class ICitySystemPersistentService;
class IZonesSystemPersistentService;

// The game systems the save root is built from and restored to, one port each, as bound in the container.
struct BrovanPersistentPorts {
    ICitySystemPersistentService* city = nullptr;
    IPrestigeService* prestige = nullptr;
    IPersistentDataPort<StatisticsSaveModel>* statistics = nullptr;
    IZonesSystemPersistentService* zones = nullptr;
    IPersistentDataPort<CurrenciesPersistentData>* currencies = nullptr;
    IPersistentDataPort<FlagsPersistentModel>* flags = nullptr;
    IPersistentDataPort<VideoProfitsSaveModel>* videoProfits = nullptr;
    IPersistentDataPort<ManagerServicePersistentModel>* managers = nullptr;
    IPersistentDataPort<TutorialsPersistentData>* tutorials = nullptr;
    IPersistentDataPort<EmployeesSystemPersistentModel>* employees = nullptr;
    IPersistentDataPort<ClientsSystemPersistentModel>* clients = nullptr;
    IPersistentDataPort<InvestigationSystemPersistentModel>* investigations = nullptr;
    IPersistentDataPort<LawyersSystemPersistentModel>* lawyers = nullptr;
    IPersistentDataPort<MarketingSystemPersistentModel>* marketing = nullptr;
    IPersistentDataPort<SeasonsSystemPersistentModel>* seasons = nullptr;
    IPersistentDataPort<EnergySystemPersistentModel>* energy = nullptr;
    IPersistentDataPort<SkillsSystemPersistentModel>* skills = nullptr;
    IPersistentDataPort<ProgressTimeReducerPersistentData>* progressTimeReducerCooldowns = nullptr;

    // Every port from the container; a missing one is a wiring error (ResolveError).
    static BrovanPersistentPorts Resolve(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game
