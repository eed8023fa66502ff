/*
 * Wires up the shortening of waits by videos: defaults for the tier rows and the game saver, then
 * the tier lookup, the cooldown system and the services other modules use. Each of the latter is
 * bound to its interface as a single instance.
 */
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerInstaller.h"

#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerConfigProvider.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerUseCases.h"
#include "Modules/ProgressTimeReducer/Runtime/Secondary/DefaultProgressTimeReducerPorts.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

void ProgressTimeReducerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // The tier lookup resolves these rows in its constructor, so it cannot be built unless
    // something is bound for them.
    Platform::DI::StandIn<IProgressTimeReductionTierRows, NoProgressTimeReductionTierRows>(container);
    Platform::DI::StandIn<IProgressTimeReducerGameSaver, NoProgressTimeReducerGameSaver>(container);
    container.Bind<IProgressTimeReducerConfigProvider>().To<ProgressTimeReducerConfigProvider>().AsSingle();
    // Single because it keeps the cooldowns and the videos used; a second instance would count
    // separately.
    container.Bind<IProgressTimeReducerSystem>().To<ProgressTimeReducerSystem>().AsSingle();
    container.Bind<IAdsCooldownService>().To<AdsCooldownUseCases>().AsSingle();
    container.Bind<IGameProgressTimeReducerService>().To<GameProgressTimeReducerUseCases>().AsSingle();
    container.Bind<ISaveProgressTimeReducerService>().To<SaveProgressTimeReducerUseCases>().AsSingle();
    container.Bind<IUiProgressTimeReducerService>().To<UIProgressTimeReducerUseCases>().AsSingle();
}

} // namespace Tamsel::Brovan::ProgressTimeReducer
