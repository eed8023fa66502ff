/*
 * Binds the controller as transient, because its model, listener and stop flags belong to a single
 * game.
 */
#include "Modules/TurnsManager/Runtime/Primary/TurnsManagerInstaller.h"

#include "Modules/TurnsManager/Runtime/Primary/TurnsController.h"

namespace Tamsel::Brovan::TurnsManager {

void TurnsManagerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<TurnsController>().AsTransient();
}

} // namespace Tamsel::Brovan::TurnsManager
