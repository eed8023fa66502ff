/*
 * Ties the names of task steps to their classes in the component registry, so that scene data can
 * refer to a step by name. The registrations are independent of one another, and what a step does
 * stays in its own class.
 */
#include "Game/Tasks/GameTasksComponents.h"

#include "BaseGame/Tasks/TaskHideSplashScreen.h"

#include "Game/Tasks/TaskBlockShowHeader.h"
#include "Game/Tasks/TaskDisposeGame.h"
#include "Game/Tasks/TaskEnableSeasonServices.h"
#include "Game/Tasks/TaskInitializeGame.h"
#include "Game/Tasks/TaskLoadCourtZones.h"
#include "Game/Tasks/TaskLoadData.h"
#include "Game/Tasks/TaskLoadPersistents.h"
#include "Game/Tasks/TaskLoadVolumeData.h"
#include "Game/Tasks/TaskPauseGame.h"
#include "Game/Tasks/TaskPlayCourtMusic.h"
#include "Game/Tasks/TaskPlayOfficeMusic.h"
#include "Game/Tasks/TaskSendCharactersToOffice.h"
#include "Game/Tasks/TaskSendInitialGemsAnalytics.h"
#include "Game/Tasks/TaskSetCourtCameraBounds.h"
#include "Game/Tasks/TaskSetupCurrentOfficeCameraBounds.h"
#include "Game/Tasks/TaskShowMainMenu.h"
#include "Game/Tasks/TaskSimulateOffline.h"
#include "Game/Tasks/TaskStartGame.h"
#include "Game/Tasks/TaskTryShowSalesMenu.h"
#include "Game/Tasks/TaskTryShowSeasonOfferMenu.h"
#include "Game/Tasks/TaskTryStartCurrentSeason.h"
#include "Game/Tasks/TaskTryStartTutorial.h"
#include "Game/Tasks/TaskUnloadCourtZones.h"
#include "Modules/SplashAnimation/Runtime/TaskSplashAnimation.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Tasks {

// Each string repeats the class name without its namespace. Authored data refers to that string,
// so renaming a class means either keeping the old string or changing the data with it. A new step
// needs its header included above and a line here.
void RegisterGameTasksComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<TaskLoadData>("TaskLoadData");
    registry.Register<TaskLoadPersistents>("TaskLoadPersistents");
    registry.Register<TaskInitializeGame>("TaskInitializeGame");
    registry.Register<TaskLoadVolumeData>("TaskLoadVolumeData");
    registry.Register<TaskSimulateOffline>("TaskSimulateOffline");
    registry.Register<TaskStartGame>("TaskStartGame");
    registry.Register<TaskSendInitialGemsAnalytics>("TaskSendInitialGemsAnalytics");
    // Besides being a step, this class lends its static ShowHeader to TaskBlockShowHeader, so a
    // change there affects both.
    registry.Register<TaskShowMainMenu>("TaskShowMainMenu");
    registry.Register<TaskEnableSeasonServices>("TaskEnableSeasonServices");
    registry.Register<TaskTryStartCurrentSeason>("TaskTryStartCurrentSeason");
    registry.Register<TaskTryShowSalesMenu>("TaskTryShowSalesMenu");
    registry.Register<TaskTryShowSeasonOfferMenu>("TaskTryShowSeasonOfferMenu");
    registry.Register<TaskTryStartTutorial>("TaskTryStartTutorial");
    // One class serves both directions: the authored `show` field, false by default, decides
    // whether the header is released or blocked.
    registry.Register<TaskBlockShowHeader>("TaskBlockShowHeader");
    registry.Register<TaskPauseGame>("TaskPauseGame");
    registry.Register<TaskPlayOfficeMusic>("TaskPlayOfficeMusic");
    registry.Register<TaskSetupCurrentOfficeCameraBounds>("TaskSetupCurrentOfficeCameraBounds");
    // Completes only after the awaited disposal of the game root, not within the call that starts
    // it.
    registry.Register<TaskDisposeGame>("TaskDisposeGame");
    registry.Register<TaskLoadCourtZones>("TaskLoadCourtZones");
    registry.Register<TaskSetCourtCameraBounds>("TaskSetCourtCameraBounds");
    registry.Register<TaskPlayCourtMusic>("TaskPlayCourtMusic");
    registry.Register<TaskUnloadCourtZones>("TaskUnloadCourtZones");
    registry.Register<TaskSendCharactersToOffice>("TaskSendCharactersToOffice");
    // The boot's last two steps, which the game scene runs once the game is set up.
    registry.Register<SplashScreen::TaskSplashAnimation>("TaskSplashAnimation");
    // This class comes from the base game's namespace, which the string does not carry, so short
    // names have to be unique across all namespaces registered here.
    registry.Register<Tamsel::Game::Tasks::TaskHideSplashScreen>("TaskHideSplashScreen");
}

} // namespace Tamsel::Brovan::Game::Tasks
