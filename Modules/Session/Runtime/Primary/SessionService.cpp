/*
 * Works out session count, days and hours from three sources held by reference: server clock,
 * profile and device preferences. Nothing is cached, so each answer follows the clock and profile
 * at the time of the call. Until a count is stored the profile decides where counting starts, so
 * it must be filled before the first session is counted.
 */
#include "Modules/Session/Runtime/Primary/SessionService.h"

#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Brovan::Session {

SessionService::SessionService(const Core::ServerTimeController& serverTime, const Core::User::UserModel& userModel,
                               Platform::Engine::Preferences& preferences)
    : _serverTime(serverTime), _userModel(userModel), _preferences(preferences) {}

SessionService::SessionService(Platform::DI::DiContainer& container)
    : SessionService(container.Resolve<Core::ServerTimeController>(), container.Resolve<Core::User::UserModel>(),
                     container.Resolve<Platform::Engine::Preferences>()) {}

// With nothing stored, GetSessionCount supplies the start value: a new account writes 1, a
// reinstall 2.
void SessionService::AddActiveSessionToCount() { _preferences.SetInt(SESSION_COUNT_KEY, GetSessionCount() + 1); }

int SessionService::GetSessionCount() const { return _preferences.GetInt(SESSION_COUNT_KEY, IsFirstSession() ? 0 : 1); }

int SessionService::GetDaysSinceFirstSession() const {
    return static_cast<int>(DayIndex(_serverTime.GetServerTimestamp()) - DayIndex(_userModel.first_session));
}

float SessionService::GetHoursSinceFirstSession() const {
    // Subtracted as integers first: floats near today's timestamps are 128 s apart.
    const std::int64_t seconds = static_cast<std::int64_t>(_serverTime.GetServerTimestamp()) -
                                 static_cast<std::int64_t>(_userModel.first_session);
    return static_cast<float>(seconds) / ONE_HOUR_IN_SECONDS;
}

std::int64_t SessionService::DayIndex(std::int64_t unixSeconds) {
    constexpr auto day = static_cast<std::int64_t>(ONE_DAY_IN_SECONDS);
    // Division truncates toward zero: -1 / 86400 gives 0, and the remainder -1 corrects it to day
    // -1.
    const std::int64_t quotient = unixSeconds / day;
    // Toward minus infinity, so that a time before 1970 falls in the day it belongs to.
    return (unixSeconds % day < 0) ? quotient - 1 : quotient;
}

bool SessionService::IsFirstSession() const {
    // The flag alone would also hold for the first session of a later day.
    return _userModel.isfirstSessionOfDay &&
           DayIndex(_serverTime.GetServerTimestamp()) == DayIndex(_userModel.first_session);
}

} // namespace Tamsel::Brovan::Session
