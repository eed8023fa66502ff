#pragma once

#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core {
class ServerTimeController;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Brovan::Session {

// Sessions counted in the preferences, days and hours read from the profile's first session and the server
// clock.
class SessionService : public ISessionService {
public:
    using Interfaces = Platform::DI::InterfaceList<ISessionService>;

    static constexpr const char* SESSION_COUNT_KEY = "Brovan_SessionCount";
    static constexpr float ONE_DAY_IN_SECONDS = 86400.0f;
    static constexpr float ONE_HOUR_IN_SECONDS = 3600.0f;

    SessionService(const Core::ServerTimeController& serverTime, const Core::User::UserModel& userModel,
                   Platform::Engine::Preferences& preferences);
    explicit SessionService(Platform::DI::DiContainer& container);

    void AddActiveSessionToCount() override;
    int GetSessionCount() const override;
    int GetDaysSinceFirstSession() const override;
    float GetHoursSinceFirstSession() const override;

    // The UTC calendar day of a Unix time: whole days since 1970-01-01, counted on the exact seconds (a
    // float day would move midnight by up to a minute at today's timestamps).
    static std::int64_t DayIndex(std::int64_t unixSeconds);

private:
    // The profile says this is the first session of its day, and that day is the account's first.
    bool IsFirstSession() const;

    const Core::ServerTimeController& _serverTime;
    const Core::User::UserModel& _userModel;
    Platform::Engine::Preferences& _preferences;
};

} // namespace Tamsel::Brovan::Session
