/*
 * Registers SkillsSystem as the single implementation behind ISkillsSystem, so the rest of the
 * game can ask for the interface alone.
 */
#include "Modules/Skills/Runtime/Primary/SkillsModuleInstaller.h"

#include "Modules/Skills/Runtime/Primary/SkillsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Skills {

void SkillsModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ISkillsSystem>().To<SkillsSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Skills
