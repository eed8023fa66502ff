#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Core {
class ServerTimeController;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Brovan::Game::Tasks {

// Reports the gems the player starts with, once per installation and only within the first 300 seconds
// after the player's first session began: a GainHardCoinEvent of type START, item "START", with the
// profile's "gems"; the preference INITIAL_GEMS_ANALYTIC_PLAYER_PREFS_INDEX is then 1. Completes in every
// case.
class TaskSendInitialGemsAnalytics : public Core::Task {
public:
    static constexpr const char* INITIAL_GEMS_ANALYTIC_PLAYER_PREFS_INDEX = "bed47fcae58f31875457f2730998cd5f";
    static constexpr int SECONDS_AFTER_FIRST_SESSION = 300;

    const Core::ServerTimeController* _serverTimeController = nullptr;
    const Core::User::UserModel* _userModel = nullptr;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;
    Platform::Engine::Preferences* _preferences = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
