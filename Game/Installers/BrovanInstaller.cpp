#include "Game/Installers/BrovanInstaller.h"

#include "Game/ProgressTimeReducer/BrovanProgressTimeReducerGameSaver.h"
#include "Game/ProgressTimeReducer/BrovanProgressTimeReductionTierRows.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerInstaller.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Installer {

void BrovanInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Game::ProgressTimeReducer;
    // Gives way to a reducer bound above the scene (tests bind a recording one).
    if (container.HasBinding<ProgressTimeReducer::IGameProgressTimeReducerService>()) return;
    // The game's tier rows and save first: the reducer's installer binds its own defaults only where none is.
    if (!container.HasBinding<ProgressTimeReducer::IProgressTimeReductionTierRows>())
        container.Bind<ProgressTimeReducer::IProgressTimeReductionTierRows>()
            .To<BrovanProgressTimeReductionTierRows>()
            .AsSingle();
    if (!container.HasBinding<ProgressTimeReducer::IProgressTimeReducerGameSaver>())
        container.Bind<ProgressTimeReducer::IProgressTimeReducerGameSaver>()
            .To<BrovanProgressTimeReducerGameSaver>()
            .AsSingle();
    ProgressTimeReducer::ProgressTimeReducerInstaller().InstallBindings(container);
}

} // namespace Tamsel::Brovan::Installer
