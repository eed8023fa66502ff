/*
 * Wires the employees feature into the container: the registry, hiring, the staff menu's adapter,
 * spawning, event forwarding, delivery workers and the save record. Most bindings are
 * unconditional singles; the bubble pool is bound only if the scene supplies its parts. Several
 * constructors resolve their needs from the same container, so those must be bound by the time the
 * objects are made.
 */
#include "Game/Employees/BrovanEmployeesGameInstaller.h"

#include "Game/Employees/BrovanEmployeeSpawnService.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewPool.h"
#include "Game/Employees/Delivery/DeliveryWorkers.h"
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
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Tamsel::Brovan::Game::Employees {

namespace {

// The pool keeps the bubble's template, which the scene owns.
class SceneDeliveryWorkerDocumentsBubbleViewPool : public DeliveryWorkerDocumentsBubbleViewPool {
public:
    // Dereferences the template's view component without a check, so it may be constructed only
    // under the conditions InstallBindings tests before binding it.
    explicit SceneDeliveryWorkerDocumentsBubbleViewPool(Platform::DI::DiContainer& c)
        : DeliveryWorkerDocumentsBubbleViewPool(
              *c.Resolve<Platform::Engine::SceneObject>(
                    std::string(BrovanEmployeesGameInstaller::DELIVERY_BUBBLE_TEMPLATE))
                   .GetComponent<DeliveryWorkerDocumentsBubbleView>(),
              c.Resolve<Platform::Engine::SceneObject>(
                  std::string(BrovanEmployeesGameInstaller::DELIVERY_BUBBLE_CONTAINER)),
              &c) {}
};

} // namespace

void BrovanEmployeesGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    RegisterEmployeesFsm();
    using Brovan::Employees::EmployeesSystem;
    // Both types lead to one instance, so code asking for the interface and code asking for the
    // class share the same employees.
    c.Bind<EmployeesSystem, Brovan::Employees::IEmployeesSystem>().To<EmployeesSystem>().AsSingle();
    c.Bind<EmployeesHiringSystem>().AsSingle();
    c.Bind<UIEmployeesAdapter>().AsSingle();
    // Its container constructor resolves IBrovanPeopleSystem, which this method does not bind.
    c.Bind<Brovan::Employees::IEmployeeSpawnService>().To<BrovanEmployeeSpawnService>().AsSingle();
    // Its constructor requires IDeliveryWorkersRefresh, supplied by the binding that follows.
    c.Bind<Brovan::Employees::IEmployeesEventsListener>().To<BrovanEmployeesEventsListener>().AsSingle();
    // One object serves all three types, so the refresh and the speed bonus act on the same
    // delivery workers.
    c.Bind<DeliveryWorkers, IDeliveryWorkersRefresh, Bonuses::IDeliveryWorkersSpeed>().To<DeliveryWorkers>().AsSingle();
    const auto* bubble = c.TryResolve<Platform::Engine::SceneObject>(std::string(DELIVERY_BUBBLE_TEMPLATE));
    // Each test covers something the pool's constructor takes for granted: a bound template, the
    // view component on it and a bound container object. If one is absent the pool stays unbound,
    // and users must allow for that.
    if (bubble && bubble->GetComponent<DeliveryWorkerDocumentsBubbleView>() &&
        c.HasBinding<Platform::Engine::SceneObject>(std::string(DELIVERY_BUBBLE_CONTAINER)))
        c.Bind<DeliveryWorkerDocumentsBubbleViewPool>().To<SceneDeliveryWorkerDocumentsBubbleViewPool>().AsSingle();
    // The save's employees record is the registry's own.
    c.Bind<IPersistentDataPort<EmployeesSystemPersistentModel>>()
        .To<SystemPersistentDataPort<EmployeesSystem, EmployeesSystemPersistentModel>>()
        .AsSingle();
    // The lawyers' services the staff menu asks (the lawyer menu's UILawyerAdapter joins with the draft).
    Platform::DI::StandIn<Lawyers::ILawyerCanBeChangedService, Lawyers::LawyerCanBeChangedService>(c);
}

} // namespace Tamsel::Brovan::Game::Employees
