/*
 * Collects the save ports from the container into one struct of plain pointers, which the load
 * service keeps and passes on by value.
 */
#include "Game/Save/BrovanPersistentPorts.h"

#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// The pointers are borrowed, not owned, so the struct must not outlive the container's instances.
// A failed lookup leaves by exception, so no caller sees a half-filled struct.
BrovanPersistentPorts BrovanPersistentPorts::Resolve(Platform::DI::DiContainer& c) {
    BrovanPersistentPorts p;
    p.city = &c.Resolve<ICitySystemPersistentService>();
    p.prestige = &c.Resolve<IPrestigeService>();
    p.statistics = &c.Resolve<IPersistentDataPort<StatisticsSaveModel>>();
    // Zones are looked up by their own interface because of PostLoad; a binding made only for the
    // plain data port of their record would not be found here.
    p.zones = &c.Resolve<IZonesSystemPersistentService>();
    p.currencies = &c.Resolve<IPersistentDataPort<CurrenciesPersistentData>>();
    p.flags = &c.Resolve<IPersistentDataPort<FlagsPersistentModel>>();
    p.videoProfits = &c.Resolve<IPersistentDataPort<VideoProfitsSaveModel>>();
    p.managers = &c.Resolve<IPersistentDataPort<ManagerServicePersistentModel>>();
    p.tutorials = &c.Resolve<IPersistentDataPort<TutorialsPersistentData>>();
    p.employees = &c.Resolve<IPersistentDataPort<EmployeesSystemPersistentModel>>();
    p.clients = &c.Resolve<IPersistentDataPort<ClientsSystemPersistentModel>>();
    p.investigations = &c.Resolve<IPersistentDataPort<InvestigationSystemPersistentModel>>();
    p.lawyers = &c.Resolve<IPersistentDataPort<LawyersSystemPersistentModel>>();
    p.marketing = &c.Resolve<IPersistentDataPort<MarketingSystemPersistentModel>>();
    p.seasons = &c.Resolve<IPersistentDataPort<SeasonsSystemPersistentModel>>();
    p.energy = &c.Resolve<IPersistentDataPort<EnergySystemPersistentModel>>();
    p.skills = &c.Resolve<IPersistentDataPort<SkillsSystemPersistentModel>>();
    p.progressTimeReducerCooldowns = &c.Resolve<IPersistentDataPort<ProgressTimeReducerPersistentData>>();
    return p;
}

} // namespace Tamsel::Brovan::Game
