/*
 * Registers the people state machines, then fills the container with the services and factories of
 * the people layer, each as a single instance. Classes bound here take their collaborators from
 * the same container when they are constructed. Two bindings depend on the scene: the views pool
 * needs its container object, and the money effect pool needs a template with the effect component
 * plus a container. Those checks run during installation, so the scene objects have to be bound
 * beforehand.
 */
#include "Game/People/BrovanPeopleGameInstaller.h"

#include "Game/People/BrovanPeopleClasses.h"
#include "Game/People/BrovanPeopleControllerFactory.h"
#include "Game/People/BrovanPeopleModelFactory.h"
#include "Game/People/BrovanPeopleNameService.h"
#include "Game/People/BrovanPeopleOfficeZones.h"
#include "Game/People/BrovanPeopleQueueTimeOutService.h"
#include "Game/People/BrovanPeopleStaticModelsService.h"
#include "Game/People/BrovanPeopleViewsPoolService.h"
#include "Game/People/BrovanPeopleVisualTemplatesService.h"
#include "Game/People/Fsm/PeopleFsmRegistration.h"
#include "Game/People/PeopleMoneyFxPool.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleSubControllerFactories.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "packages/fsm/Runtime/SubFSMLoader.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

namespace {

// The pool keeps the effects' template, which the scene owns.
class ScenePeopleMoneyFxPool : public PeopleMoneyFxPool {
public:
    // Dereferences the component without a check; this holds because InstallBindings binds the
    // class only after finding the template, its PeopleMoneyFx and the container.
    explicit ScenePeopleMoneyFxPool(Platform::DI::DiContainer& c)
        : PeopleMoneyFxPool(
              *c.Resolve<Platform::Engine::SceneObject>(std::string(BrovanPeopleGameInstaller::MONEY_FX_TEMPLATE))
                   .GetComponent<PeopleMoneyFx>(),
              c.Resolve<Platform::Engine::SceneObject>(std::string(BrovanPeopleGameInstaller::MONEY_FX_CONTAINER)),
              &c) {}
};

} // namespace

void BrovanPeopleGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using namespace Brovan::People;
    RegisterPeopleFsm();
    // Asked once, at this moment: a pool container bound later would not bring the pool in.
    if (c.HasBinding<Platform::Engine::SceneObject>(std::string(POOL_CONTAINER)))
        c.Bind<Tamsel::People::IPeopleViewsPoolService>().To<BrovanPeopleViewsPoolService>().AsSingle();
    // The model factory and the controller factory both resolve this table. Sharing one instance
    // means a controllerType leads to the same entry when the model is made and when its
    // controller is.
    c.Bind<BrovanPeopleClasses>().AsSingle();
    c.Bind<Tamsel::People::IPeopleModelFactory>().To<BrovanPeopleModelFactory>().AsSingle();
    c.Bind<Tamsel::People::IPeopleControllerFactory>().To<BrovanPeopleControllerFactory>().AsSingle();
    c.Bind<Tamsel::People::IPeopleStaticModelsService>().To<BrovanPeopleStaticModelsService>().AsSingle();
    c.Bind<IPeopleVisualTemplatesService>().To<BrovanPeopleVisualTemplatesService>().AsSingle();
    c.Bind<PeopleRequestsService>().AsSingle();
    // A loader factory that is already bound is kept, so this installer does not add a second
    // binding for the same type.
    if (!c.HasBinding<Fsm::SubFSMLoader::Factory>()) c.Bind<Fsm::SubFSMLoader::Factory>().AsSingle();
    c.Bind<PeopleSlotSubControllerFactory>().AsSingle();
    c.Bind<PeopleRequestsSubControllerFactory>().AsSingle();
    c.Bind<PeopleQueueSubControllerFactory>().AsSingle();
    c.Bind<IBrovanPeopleNameService>().To<BrovanPeopleNameService>().AsSingle();
    // Its container constructor resolves the bonuses service and the office test, so both must be
    // bound by the time it is made.
    c.Bind<IPeopleQueueTimeOutService>().To<BrovanPeopleQueueTimeOutService>().AsSingle();
    c.Bind<IPeopleOfficeZones>().To<BrovanPeopleOfficeZones>().AsSingle();
    // TryResolve, not Resolve, because a scene without the effect is allowed. The three conditions
    // match what the ScenePeopleMoneyFxPool constructor relies on; loosening one would let it
    // dereference or resolve something absent.
    const auto* effect = c.TryResolve<Platform::Engine::SceneObject>(std::string(MONEY_FX_TEMPLATE));
    if (effect && effect->GetComponent<PeopleMoneyFx>() &&
        c.HasBinding<Platform::Engine::SceneObject>(std::string(MONEY_FX_CONTAINER)))
        c.Bind<IPeopleMoneyFxPool>().To<ScenePeopleMoneyFxPool>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::People
