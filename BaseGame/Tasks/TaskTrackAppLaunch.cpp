/*
 * Reports a launch in two parts: the progress collector and the user id are set on each start that
 * has analytics, while the architecture and session events depend on the date kept in the
 * preferences. The collector comes first because it needs nothing else. Each missing collaborator
 * costs only the parts that need it, and the step completes on every path.
 */
#include "BaseGame/Tasks/TaskTrackAppLaunch.h"

#include "BaseGame/Analytics/AnalyticsController.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "BaseGame/Analytics/BrovanCollector.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

#include <chrono>
#include <cstdio>

namespace Tamsel::Game::Tasks {

void TaskTrackAppLaunch::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _analytics = container.TryResolve<Analytics::AnalyticsController>();
    _gameData = container.TryResolve<Core::Game::Base::Model::IGameStaticModel>();
    _preferences = container.TryResolve<Platform::Engine::Preferences>();
    _clock = container.TryResolve<Platform::Engine::DeviceClock>();
}

std::string TaskTrackAppLaunch::LocalDate(const Platform::Engine::DeviceClock& clock) {
    using namespace std::chrono;
    // The offset is added before the cut to whole days, so the date changes at local midnight:
    // 23:40 UTC on 1 January with an offset of 3600 s becomes 00:40 and gives 2 January.
    const sys_seconds local{seconds(clock.UtcNowUnixSeconds() + clock.LocalOffsetSeconds())};
    const year_month_day date{floor<days>(local)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

void TaskTrackAppLaunch::DoStart() {
    if (!_analytics) {
        Platform::Engine::Log::Warning("#Tasks# " + ToString() + " has no analytics: no launch report");
        Complete();
        return;
    }
    _analytics->AttributionProvider().SetProgressCollector(std::make_shared<Analytics::BrovanCollector>());
    if (_gameData)
        _analytics->SetUserId(_gameData->LocalUserId());
    else
        Platform::Engine::Log::Warning("#Tasks# " + ToString() + " has no game data: the analytics user id is not set");
    if (!_preferences || !_clock) {
        Platform::Engine::Log::Warning("#Tasks# " + ToString() +
                                       " has no preferences or device clock: no daily report");
        Complete();
        return;
    }
    const std::string today = LocalDate(*_clock);
    // Any difference counts, not just a later date, so a clock set back to another day reports
    // again. The date is stored after both events have been handed over.
    if (_preferences->GetString(LastReportKey) != today) {
        _analytics->SendArchitectureEvent();
        _analytics->AttributionProvider().SendEvent(Analytics::DesignEvent("SESSION"));
        _preferences->SetString(LastReportKey, today);
    }
    Complete();
}

} // namespace Tamsel::Game::Tasks
