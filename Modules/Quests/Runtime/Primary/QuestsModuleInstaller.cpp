/*
 * Installs the quest package's parts first, then registers BrovanQuestSystem as a single under
 * three types, so that asking for its own class, the package's class or the game's interface leads
 * to one object.
 */
#include "Modules/Quests/Runtime/Primary/QuestsModuleInstaller.h"

#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "packages/quests/Runtime/Primary/QuestsInstaller.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Quests {

void QuestsModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Tamsel::Quests::QuestsInstaller::InstallModuleParts(container);
    container.Bind<BrovanQuestSystem, Tamsel::Quests::QuestSystem, IBrovanQuestSystem>()
        .To<BrovanQuestSystem>()
        .AsSingle();
}

} // namespace Tamsel::Brovan::Quests
