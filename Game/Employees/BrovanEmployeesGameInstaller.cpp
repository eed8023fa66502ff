#include "Game/Employees/BrovanEmployeesGameInstaller.h"

#include "Game/Employees/BrovanEmployeeSpawnService.h"
#include "Game/Employees/BrovanEmployeesEventsListener.h"
#include "Game/Employees/EmployeesHiringSystem.h"
#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/Employees/Ports/IDeliveryWorkersRefresh.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Lawyers/LawyerCanBeChangedService.h"
#include "Game/Save/Ports/SystemPersistentDataPort.h"
#include "Game/Save/Records/EmployeesSystemPersistentModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Employees {

void BrovanEmployeesGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    RegisterEmployeesFsm();
    using Brovan::Employees::EmployeesSystem;
    c.Bind<EmployeesSystem, Brovan::Employees::IEmployeesSystem>().To<EmployeesSystem>().AsSingle();
    c.Bind<EmployeesHiringSystem>().AsSingle();
    c.Bind<UIEmployeesAdapter>().AsSingle();
    c.Bind<Brovan::Employees::IEmployeeSpawnService>().To<BrovanEmployeeSpawnService>().AsSingle();
    c.Bind<Brovan::Employees::IEmployeesEventsListener>().To<BrovanEmployeesEventsListener>().AsSingle();
    // Until the delivery workers bind their own.
    Platform::DI::StandIn<IDeliveryWorkersRefresh, NoDeliveryWorkersRefresh>(c);
    // The save's employees record is the registry's own.
    c.Bind<IPersistentDataPort<EmployeesSystemPersistentModel>>()
        .To<SystemPersistentDataPort<EmployeesSystem, EmployeesSystemPersistentModel>>()
        .AsSingle();
    // The lawyers' services the staff menu asks (the lawyer menu's UILawyerAdapter joins with the draft).
    Platform::DI::StandIn<Lawyers::ILawyerCanBeChangedService, Lawyers::LawyerCanBeChangedService>(c);
}

} // namespace Tamsel::Brovan::Game::Employees
