/*
 * Drives the game's systems through one life: pointers are taken from the container, systems are
 * initialised, play starts, frames tick them, and an asynchronous release ends it. Two flags steer
 * this: isInitialized is set at the end of Initialize and cleared at the end of Dispose, while
 * isPlaying is set by StartGame or Resume and cleared by Pause. Tick needs both, saving needs only
 * isPlaying. The walk system's job is the one piece of work that outlasts a tick, so Tick, Dispose
 * and OnDestroy each end it before going on.
 */
#include "Game/Root/GameSystem.h"

#include "Game/Audio/IMusicService.h"
#include "Game/Balance/IBrovanBalanceService.h"
#include "Game/Camera/IBrovanCameraService.h"
#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"
#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/managers/Runtime/Secondary/IManagersView.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/tutorial/Runtime/Primary/ITutorialsService.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Tamsel::Brovan::Game {

// Keeps plain addresses of objects the container holds, so the container must outlive every use of
// them here. It has to run before Initialize, StartGame or Dispose, which use the pointers without
// a null check, the resource effects excepted.
void GameSystem::Inject(Platform::DI::DiContainer& c) {
    _statisticsSystem = &c.Resolve<Tamsel::Statistics::IStatisticsSystem>();
    _cameraService = &c.Resolve<Camera::IBrovanCameraService>();
    _citySystem = &c.Resolve<Tamsel::City::ICitySystem>();
    _zonesSystem = &c.Resolve<Tamsel::Zones::IZonesSystem>();
    _peopleSystem = &c.Resolve<Brovan::People::IBrovanPeopleSystem>();
    _walkSystem = &c.Resolve<Tamsel::Walk::UnitWalkSystem>();
    _timedJobSystem = &c.Resolve<Tamsel::TimedJobs::ITimedJobsSystem>();
    _currencyService = &c.Resolve<Brovan::Currency::ICurrencyService>();
    _selectService = &c.Resolve<Tamsel::Select::ISelectService>();
    _uiSystem = &c.Resolve<UI::IBrovanUISystem>();
    _flagsService = &c.Resolve<Brovan::Flags::IFlagsProviderService>();
    _questSystem = &c.Resolve<Brovan::Quests::IBrovanQuestSystem>();
    _videoService = &c.Resolve<Brovan::Video::IVideoService>();
    _managerService = &c.Resolve<Tamsel::Managers::IManagerService>();
    _managersView = &c.Resolve<Tamsel::Managers::IManagersView>();
    _vipService = &c.Resolve<Brovan::Vip::IBrovanVipService>();
    _employeesSystem = &c.Resolve<Brovan::Employees::IEmployeesSystem>();
    _clientsSystem = &c.Resolve<Brovan::Clients::IClientsSystem>();
    _marketingSystem = &c.Resolve<Brovan::Clients::IMarketingSystem>();
    _investigationSystem = &c.Resolve<Brovan::Investigation::IInvestigationSystem>();
    _lawyersSystem = &c.Resolve<Lawyers::ILawyersSystem>();
    _musicService = &c.Resolve<Audio::IMusicService>();
    _tutorialsService = &c.Resolve<Tamsel::Tutorial::ITutorialsService>();
    _tutorialsHelper = &c.Resolve<Tutorial::IBrovanTutorialsHelper>();
    _prestigeProvider = &c.Resolve<IPrestigeService>();
    _buildersService = &c.Resolve<Brovan::Builders::IBuildersService>();
    // A scene without the effects (a test scene, the court) flies nothing.
    _resourcesEffectsService = c.TryResolve<Brovan::Zones::IResourcesEffectsService>();
    _balanceService = &c.Resolve<Balance::IBrovanBalanceService>();
    _sessionService = &c.Resolve<Brovan::Session::ISessionService>();
    _seasonsSystem = &c.Resolve<Brovan::Season::ISeasonsSystem>();
    _seasonPrizeClaimService = &c.Resolve<Season::IBrovanSeasonPrizeClaimService>();
    _skillsSystem = &c.Resolve<Brovan::Skills::ISkillsSystem>();
    _saveService = &c.Resolve<Tamsel::Save::ISaveService>();
    _energySystem = &c.Resolve<Brovan::Energy::IEnergySystem>();
    _progressTimeReducerService = &c.Resolve<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService>();
}

void GameSystem::Initialize() {
    // A repeated call does nothing. The flag is set only after the last system, so a throw part
    // way leaves it false: Tick stays idle, and another call begins again from the flags service.
    if (isInitialized) return;
    _flagsService->Initialize();
    _buildersService->Initialize();
    _questSystem->Initialize({});
    _cameraService->Initialize();
    _selectService->Initialize();
    _currencyService->Initialize();
    _peopleSystem->Initialize();
    _timedJobSystem->Initialize();
    _statisticsSystem->Initialize();
    _zonesSystem->Initialize();
    _employeesSystem->Initialize();
    _clientsSystem->Initialize();
    _lawyersSystem->Initialize();
    _citySystem->Initialize();
    // The walk system takes a delta time at initialisation, before its first StartJob; the value
    // is that of the frame in which Initialize runs.
    _walkSystem->Initialize(world().time().deltaTime());
    _investigationSystem->Initialize();
    _videoService->Initialize();
    _managerService->Initialize();
    _managersView->Initialize();
    _vipService->Initialize();
    _balanceService->Initialize();
    _prestigeProvider->Initialize();
    _seasonPrizeClaimService->Initialize();
    _seasonsSystem->Initialize();
    _skillsSystem->Initialize();
    _uiSystem->Initialize();
    _tutorialsService->Initialize();
    _tutorialsHelper->Initialize();
    // This pointer comes from TryResolve and may be null, so it is checked here and again in
    // Dispose.
    if (_resourcesEffectsService) _resourcesEffectsService->Initialize();
    _energySystem->Initialize();
    _progressTimeReducerService->Initialize();
    // Marketing starts with play; music, sessions and the save are not the game root's to initialise.
    isInitialized = true;
}

void GameSystem::StartGame() {
    // Nothing here checks isInitialized, but Tick does: starting play without a completed
    // Initialize would leave every frame idle.
    _questSystem->RefreshActiveQuestGroup();
    _vipService->CreateDefaultVip();
    // Marketing is initialised on each StartGame, outside the guard that makes Initialize run
    // once, yet it is disposed with the other systems in Dispose.
    _marketingSystem->Initialize();
    _buildersService->StartService();
    _sessionService->AddActiveSessionToCount();
    _skillsSystem->RefreshAllSkills();
    Brovan::Zones::BrovanZoneController::RefreshBuildIndicators(*_zonesSystem);
    _managerService->InitializeScene(*_managersView);
    // Set last, so a step that throws above does not switch play on, and neither Tick nor SaveGame
    // acts for a game that only half started.
    isPlaying = true;
}

void GameSystem::Tick(float deltaTime) {
    // While paused this returns before the walk's EndJob, so a job started in the last played
    // frame stays open until play resumes, or until Dispose or OnDestroy ends it.
    if (!isInitialized || !isPlaying) return;
    _uiSystem->Tick(deltaTime);
    _musicService->Tick(deltaTime);
    _cameraService->Tick(deltaTime);
    _timedJobSystem->Tick(deltaTime);
    _citySystem->Tick(deltaTime);
    _zonesSystem->Tick(deltaTime);
    // The walk: last frame's job ends before anything reads positions, then this frame's starts.
    _walkSystem->EndJob();
    // Events are processed in the gap between EndJob and StartJob, when no walk job is running.
    _walkSystem->ProcessEvents();
    // The new job is left running when the tick returns. On the very first tick EndJob has
    // therefore been called with no job before it.
    _walkSystem->StartJob(deltaTime);
    _videoService->Tick(deltaTime);
    _peopleSystem->Tick(deltaTime);
    _vipService->Tick(deltaTime);
    _marketingSystem->Tick(deltaTime);
    _investigationSystem->Tick(deltaTime);
    _balanceService->Tick(deltaTime);
    _seasonsSystem->Tick(deltaTime);
    _skillsSystem->Tick(deltaTime);
    _lawyersSystem->Tick(deltaTime);
    _energySystem->Tick(deltaTime);
}

void GameSystem::SaveGame(bool forceSave) {
    // Initialisation is not asked about here: after Pause even a forced save is dropped, and
    // Resume lets requests through again.
    if (!isPlaying) return;
    if (forceSave)
        _saveService->ForceSaveInRemote(nullptr);
    else
        _saveService->Save(nullptr);
}

Platform::Async::Task<> GameSystem::Dispose() {
    // The flag stays true until the last line, so frames that run while the city is awaited would
    // still tick systems already disposed unless the caller has paused play.
    if (!isInitialized) co_return;
    _energySystem->Dispose();
    if (_resourcesEffectsService) _resourcesEffectsService->Dispose();
    _tutorialsService->Dispose();
    _tutorialsHelper->Dispose();
    _uiSystem->Dispose();
    _skillsSystem->Dispose();
    _seasonsSystem->Dispose();
    _seasonPrizeClaimService->Dispose();
    _balanceService->Dispose();
    _vipService->Dispose();
    _managersView->Dispose();
    _managerService->Dispose();
    _flagsService->Dispose();
    _videoService->Dispose();
    _investigationSystem->Dispose();
    // The job must be over before Reset, as it may still be running from the last tick.
    _walkSystem->EndJob();
    _walkSystem->Reset();
    // The people are disposed last, after the zones and timed jobs they hold: their machines stop and they let
    // go of those first.
    _peopleSystem->ReleaseWorld();

    // Taken before the wait because this object may be destroyed during it. The handle is a local
    // of the coroutine, so it can be tested afterwards without touching any member; an expired one
    // ends the task with an exception rather than as a finished release.
    const std::weak_ptr<const void> alive = aliveHandle();
    Platform::Async::Task<> city = _citySystem->Dispose();
    co_await city;
    // The city may finish after the game scene went; what is left is not this object's to touch then.
    if (alive.expired()) throw std::runtime_error("the game root went while the city was being released");

    // From here on the members are used again, which is sound only because the handle was checked
    // after the wait. No further suspension follows, so one check is enough.
    _marketingSystem->Dispose();
    _lawyersSystem->Dispose();
    _employeesSystem->Dispose();
    _clientsSystem->Dispose();
    _zonesSystem->Dispose();
    _statisticsSystem->Dispose();
    _timedJobSystem->Dispose();
    _peopleSystem->Dispose();
    _currencyService->Dispose();
    _selectService->Dispose();
    _cameraService->Dispose();
    _questSystem->Dispose();
    _buildersService->Dispose();
    _progressTimeReducerService->Dispose();
    // Clearing the flag lets Initialize run the whole sequence again, and makes a further Dispose
    // return at once.
    isInitialized = false;
}

void GameSystem::Update() {
    // Tick lets exceptions through to its caller, and here the caller is the engine's frame, so
    // they are caught and logged. Both flags are untouched, so the next frame ticks again from the
    // first system.
    try {
        Tick(world().time().deltaTime());
    } catch (const std::exception& e) {
        Platform::Engine::Log::Exception(std::string("#Game# A system failed in this frame's tick: ") + e.what(), this);
    } catch (...) {
        // Something thrown that is not a std::exception carries no what() to add to the message.
        Platform::Engine::Log::Exception("#Game# A system failed in this frame's tick.", this);
    }
}

void GameSystem::OnDestroy() {
    // The pointer is null when the component is destroyed without having been injected.
    if (!_walkSystem) return;
    // Dispose may already have ended the job, or may never have run, so it is ended here in either
    // case before Finish.
    _walkSystem->EndJob();
    _walkSystem->Finish();
}

} // namespace Tamsel::Brovan::Game
