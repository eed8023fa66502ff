/*
 * Fills a container with the bindings that the quest module resolves later, such as the factory
 * that QuestOperator asks for when it meets a new group. InstallBindings adds the quest system on
 * top of the shared parts.
 */
#include "packages/quests/Runtime/Primary/QuestsInstaller.h"

#include "packages/quests/Runtime/Primary/GoalStatisticChecker.h"
#include "packages/quests/Runtime/Primary/QuestControllerLocal.h"
#include "packages/quests/Runtime/Primary/QuestControllerServer.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "packages/quests/Runtime/Primary/QuestKinds.h"
#include "packages/quests/Runtime/Primary/QuestSystem.h"
#include "packages/quests/Runtime/Secondary/QuestDataServiceCore.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Quests {

// A game that brings its own data service has to bind it before this call, because the check below
// sees only the bindings made so far.
void QuestsInstaller::InstallModuleParts(Platform::DI::DiContainer& container) {
    BindQuestKind<QuestController, QuestControllerLocal>(container, LOCAL);
    BindQuestKind<QuestController, QuestControllerServer>(container, SERVER);
    BindQuestKind<IGoalChecker, GoalStatisticChecker>(container, CHECK_STATISTIC);
    // A data service bound before (a fixture's, another game's) stays.
    if (!container.HasBinding<IQuestDataService>())
        container.Bind<IQuestDataService>().To<QuestDataServiceCore>().AsSingle();
    // The factory is single, but each Create gives QuestOperator a controller that it owns alone.
    container.Bind<Platform::DI::Factory<QuestGroupController>>().AsSingle();
}

void QuestsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    InstallModuleParts(container);
    container.Bind<QuestSystem>().AsSingle();
}

} // namespace Tamsel::Quests
