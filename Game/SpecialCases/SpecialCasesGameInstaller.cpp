/*
 * Binds the prizes service as a single, so those who resolve it from this container share one
 * instance.
 */
#include "Game/SpecialCases/SpecialCasesGameInstaller.h"

#include "Game/SpecialCases/SpecialCasePrizesService.h"

namespace Tamsel::Brovan::Game::SpecialCases {

void SpecialCasesGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<SpecialCasePrizesService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::SpecialCases
