/*
 * Sends one analytics event with the starting gems, guarded by a flag in the preferences and by
 * the time since the first session. The step completes whether or not the event is sent.
 */
#include "Game/Tasks/TaskSendInitialGemsAnalytics.h"

#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Tasks {

void TaskSendInitialGemsAnalytics::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _serverTimeController = &container.Resolve<Core::ServerTimeController>();
    _userModel = &container.Resolve<Core::User::UserModel>();
    _analyticsProvider = &container.Resolve<Analytics::IAnalyticsProvider>();
    _preferences = &container.Resolve<Platform::Engine::Preferences>();
}

void TaskSendInitialGemsAnalytics::DoStart() {
    // Widened to 64 bits before the subtraction. With a first session at 1000, a server time of
    // 1299 gives 299 and passes the limit of 300, while 1300 gives 300 and does not.
    const std::int64_t sinceFirstSession =
        std::int64_t{_serverTimeController->GetServerTimestamp()} - _userModel->first_session;
    if (_preferences->GetInt(INITIAL_GEMS_ANALYTIC_PLAYER_PREFS_INDEX, 0) == 0 &&
        sinceFirstSession < SECONDS_AFTER_FIRST_SESSION) {
        const auto& resources = _userModel->resources();
        const auto gems = resources.find("gems");
        // A profile with no "gems" entry is reported as 0, and the flag is still set.
        const int amount = gems != resources.end() ? gems->second.Value() : 0;
        _analyticsProvider->SendEvent(
            Analytics::GainHardCoinEvent(Analytics::eGainHardCoinType::START, "START", amount));
        _preferences->SetInt(INITIAL_GEMS_ANALYTIC_PLAYER_PREFS_INDEX, 1);
    }
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
