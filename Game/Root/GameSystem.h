#pragma once

#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Platform/Async/Task.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Statistics {
class IStatisticsSystem;
}
namespace Tamsel::City {
class ICitySystem;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Walk {
class UnitWalkSystem;
}
namespace Tamsel::TimedJobs {
class ITimedJobsSystem;
}
namespace Tamsel::Select {
class ISelectService;
}
namespace Tamsel::Tutorial {
class ITutorialsService;
}
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Brovan::People {
class IBrovanPeopleSystem;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Flags {
class IFlagsProviderService;
}
namespace Tamsel::Brovan::Quests {
class IBrovanQuestSystem;
}
namespace Tamsel::Brovan::Video {
class IVideoService;
}
namespace Tamsel::Managers {
class IManagerService;
class IManagersView;
} // namespace Tamsel::Managers
namespace Tamsel::Brovan::Vip {
class IBrovanVipService;
}
namespace Tamsel::Brovan::Employees {
class IEmployeesSystem;
}
namespace Tamsel::Brovan::Clients {
class IClientsSystem;
class IMarketingSystem;
} // namespace Tamsel::Brovan::Clients
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}
namespace Tamsel::Brovan::Builders {
class IBuildersService;
}
namespace Tamsel::Brovan::Zones {
class IResourcesEffectsService;
}
namespace Tamsel::Brovan::Session {
class ISessionService;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}
namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}
namespace Tamsel::Brovan::ProgressTimeReducer {
class IGameProgressTimeReducerService;
}
namespace Tamsel::Brovan::Game::Camera {
class IBrovanCameraService;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}
namespace Tamsel::Brovan::Game::Lawyers {
class ILawyersSystem;
}
namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::Balance {
class IBrovanBalanceService;
}
namespace Tamsel::Brovan::Game::Season {
class IBrovanSeasonPrizeClaimService;
}

namespace Tamsel::Brovan::Game {

// The root of the running game, a component of the game scene: it initialises the game's systems once in a
// fixed order, starts play, ticks them once a frame in a fixed order while the game plays, asks the save
// service to save, and disposes them in a fixed order when the game scene is left. It owns none of them
// (the container does) and does no game logic of its own. The engine's focus, pause and quit notices are
// not listened to: nothing is paused, saved or disposed by them.
class GameSystem : public Platform::Engine::Component, public Platform::DI::IInjectable, public IGameSaver {
public:
    // Injected, in this order.
    Tamsel::Statistics::IStatisticsSystem* _statisticsSystem = nullptr;
    Camera::IBrovanCameraService* _cameraService = nullptr;
    Tamsel::City::ICitySystem* _citySystem = nullptr;
    Tamsel::Zones::IZonesSystem* _zonesSystem = nullptr;
    Brovan::People::IBrovanPeopleSystem* _peopleSystem = nullptr;
    Tamsel::Walk::UnitWalkSystem* _walkSystem = nullptr;
    Tamsel::TimedJobs::ITimedJobsSystem* _timedJobSystem = nullptr;
    Brovan::Currency::ICurrencyService* _currencyService = nullptr;
    Tamsel::Select::ISelectService* _selectService = nullptr;
    UI::IBrovanUISystem* _uiSystem = nullptr;
    Brovan::Flags::IFlagsProviderService* _flagsService = nullptr;
    Brovan::Quests::IBrovanQuestSystem* _questSystem = nullptr;
    Brovan::Video::IVideoService* _videoService = nullptr;
    Tamsel::Managers::IManagerService* _managerService = nullptr;
    Tamsel::Managers::IManagersView* _managersView = nullptr;
    Brovan::Vip::IBrovanVipService* _vipService = nullptr;
    Brovan::Employees::IEmployeesSystem* _employeesSystem = nullptr;
    Brovan::Clients::IClientsSystem* _clientsSystem = nullptr;
    Brovan::Clients::IMarketingSystem* _marketingSystem = nullptr;
    Brovan::Investigation::IInvestigationSystem* _investigationSystem = nullptr;
    Lawyers::ILawyersSystem* _lawyersSystem = nullptr;
    Audio::IMusicService* _musicService = nullptr;
    Tamsel::Tutorial::ITutorialsService* _tutorialsService = nullptr;
    Tutorial::IBrovanTutorialsHelper* _tutorialsHelper = nullptr;
    IPrestigeService* _prestigeProvider = nullptr;
    Brovan::Builders::IBuildersService* _buildersService = nullptr;
    Brovan::Zones::IResourcesEffectsService* _resourcesEffectsService = nullptr;
    Balance::IBrovanBalanceService* _balanceService = nullptr;
    Brovan::Session::ISessionService* _sessionService = nullptr;
    Brovan::Season::ISeasonsSystem* _seasonsSystem = nullptr;
    Season::IBrovanSeasonPrizeClaimService* _seasonPrizeClaimService = nullptr;
    Brovan::Skills::ISkillsSystem* _skillsSystem = nullptr;
    Tamsel::Save::ISaveService* _saveService = nullptr;
    Brovan::Energy::IEnergySystem* _energySystem = nullptr;
    Brovan::ProgressTimeReducer::IGameProgressTimeReducerService* _progressTimeReducerService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    bool IsPlaying() const { return isPlaying; }
    bool IsInitialized() const { return isInitialized; }

    // Every system in its order, once: nothing when already initialised. An exception from a system stops
    // the sequence there and goes to the caller.
    void Initialize();
    // Play starts: the quests, the default VIP, the client arrivals, the builders, the session count, the
    // skills, the zones' build indicators and the scene's managers; then the game plays.
    void StartGame();
    // Every ticked system in its order, only while initialised and playing. An exception from a system skips
    // the rest of the frame's tick and goes to the caller.
    void Tick(float deltaTime);
    // Only the flag: no system is told, nothing is saved.
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }
    // Only while playing (a request while paused is dropped): a save, or one that sends the remote copy
    // whatever the time since the last.
    void SaveGame(bool forceSave) override;
    // Every system in its order, waiting for the city's release midway; completes at once when not
    // initialised. The first failure ends it with that failure: the systems after it are not disposed and
    // the game stays initialised. Playing is left as it is (the caller pauses first).
    Platform::Async::Task<> Dispose();

protected:
    // The engine's frame: the tick with the frame's delta time; an exception ends only this frame's tick.
    void Update() override;
    // The walk module's running job is ended before its buffers are released.
    void OnDestroy() override;

private:
    bool isPlaying = false;
    bool isInitialized = false;
};

} // namespace Tamsel::Brovan::Game
