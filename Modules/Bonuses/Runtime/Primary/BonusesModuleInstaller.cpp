/*
 * Binds BonusesSystem as a single instance, so that whoever resolves it from this container shares
 * the same one.
 */
#include "Modules/Bonuses/Runtime/Primary/BonusesModuleInstaller.h"

#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Bonuses {

void BonusesModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<BonusesSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Bonuses
