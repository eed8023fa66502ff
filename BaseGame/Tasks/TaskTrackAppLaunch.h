#pragma once

#include "Core/Game/Tasks/Task.h"

#include <string>

namespace Platform::Engine {
class DeviceClock;
class Preferences;
} // namespace Platform::Engine
namespace Tamsel::Analytics {
class AnalyticsController;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}

namespace Tamsel::Game::Tasks {

// The launch report, at every start-up: the attribution's progress collector becomes the game's, the analytics
// user id the player's id on this device ("lpid"), and once a local calendar day (the device clock's) the
// product analytics hear the process's architecture ("64Bits" or "32Bits", category "CPU") and the attribution
// service the design event "SESSION". The day of the last report is kept in the preference
// "af_first_session_send".
class TaskTrackAppLaunch : public Core::Task {
public:
    static constexpr const char* LastReportKey = "af_first_session_send";

    Analytics::AnalyticsController* _analytics = nullptr;
    const Core::Game::Base::Model::IGameStaticModel* _gameData = nullptr;
    Platform::Engine::Preferences* _preferences = nullptr;
    const Platform::Engine::DeviceClock* _clock = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    // The clock's local date, "yyyy-MM-dd".
    static std::string LocalDate(const Platform::Engine::DeviceClock& clock);

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
