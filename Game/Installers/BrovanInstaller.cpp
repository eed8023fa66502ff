#include "Game/Installers/BrovanInstaller.h"

#include "Game/Installers/StandIn.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/DefaultGameProgressTimeReducerService.h"

namespace Tamsel::Brovan::Installer {

void BrovanInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // ProgressTimeReducerInstaller: a stand-in until the reducer lands.
    Game::Installer::StandIn<ProgressTimeReducer::IGameProgressTimeReducerService,
                             ProgressTimeReducer::DefaultGameProgressTimeReducerService>(container);
}

} // namespace Tamsel::Brovan::Installer
