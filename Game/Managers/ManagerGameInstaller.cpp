/*
 * Binds the managers' services, event listener, view and UI adapter into the scene's container,
 * one shared instance of each. The managers service is built by a factory that resolves its
 * collaborators when it runs, so their bindings may come after its own.
 */
#include "Game/Managers/ManagerGameInstaller.h"

#include "Game/Managers/ManagerMultipliersService.h"
#include "Game/Managers/ManagerServiceEventListener.h"
#include "Game/Managers/ManagerStaticModelsService.h"
#include "Game/Managers/ManagersView.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Managers {

namespace {

template <class I, class C>
void BindUnlessBound(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace

void ManagerGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Tamsel::Managers::IManagerService;
    using Tamsel::Managers::IManagerStaticModelsService;
    using Tamsel::Managers::IManagersServiceEventListener;
    using Tamsel::Managers::IManagersView;
    using Tamsel::Managers::ManagersService;
    // Each gives way to one bound above the scene (tests bind recording managers there).
    if (!container.HasBinding<IManagerService>())
        container.Bind<IManagerService, ManagersService>()
            .To<ManagersService>()
            .FromMethod([](Platform::DI::DiContainer& c) {
                // The service starts empty and must get its collaborators before it is handed out;
                // the static models and the listener have to be bound, while the save service may
                // be null.
                auto service = std::make_unique<ManagersService>();
                // A hire saves through the save service when the scene has one.
                service->InjectDependencies(c.Resolve<IManagerStaticModelsService>(),
                                            c.TryResolve<Tamsel::Save::ISaveService>(),
                                            &c.Resolve<IManagersServiceEventListener>());
                return service;
            })
            .AsSingle();
    BindUnlessBound<IManagerStaticModelsService, ManagerStaticModelsService>(container);
    BindUnlessBound<IManagersServiceEventListener, ManagerServiceEventListener>(container);
    BindUnlessBound<Brovan::Managers::IManagerMultipliersService, ManagerMultipliersService>(container);
    // Bound to itself, as the adapter has no interface to be asked for by.
    BindUnlessBound<UIManagersAdapter, UIManagersAdapter>(container);
    // Bound by hand because the helper takes one key: the view must be found both as IManagersView
    // and as ManagersView, and be the same object.
    if (!container.HasBinding<IManagersView>())
        container.Bind<IManagersView, ManagersView>().To<ManagersView>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Managers
