/*
 * Runs a game-day clock from a single number, the game seconds elapsed, from which day, hour and
 * minute are derived. Tick scales real seconds into game seconds, refreshes those counters, checks
 * the scheduled elements, tells the listener which units changed and publishes the position in the
 * day to shaders. Setting the time moves only the elapsed seconds, so the counters follow at the
 * next Tick. The other methods convert between real seconds, unified times and unified durations,
 * where minutes carry at 60 although hours count in hundreds.
 */
#include "packages/time/Runtime/Primary/TimeService.h"

#include "Core/Game/Server/ICallGeoIp.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Shader.h"
#include "packages/time/Runtime/Secondary/IServerTimeService.h"
#include "packages/time/Runtime/Secondary/ITimeEventsListener.h"
#include "packages/time/Runtime/Secondary/ITimeScheduled.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Tamsel::Time {
namespace {

using Platform::Engine::Mathf;

constexpr auto DAY_SECONDS = static_cast<float>(TimeService::SECONDS_IN_DAY);
constexpr auto HOUR_SECONDS = static_cast<float>(TimeService::SECONDS_IN_HOUR);
constexpr auto MINUTE_SECONDS = static_cast<float>(TimeService::SECONDS_IN_MINUTE);

// Rounds towards minus infinity where plain division cuts towards zero: -130 by 100 gives -2,
// which leaves a remainder of 70 rather than -30. The divisor must not be 0.
int FloorDivide(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The number with at least two digits, as the format "00" writes it ("-05" for -5).
std::string TwoDigits(int value) {
    // Widened before the sign is changed, because the smallest int has no positive counterpart in
    // int.
    const auto magnitude = static_cast<std::int64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Adds hours and minutes separately, since adding the packed numbers would miss the carry: 130 and
// 45 give 75 minutes and so 2 h 15. The hours are not wrapped; the caller decides between a time
// and a duration.
TimeService::HoursAndMinutes Sum(int a, int b) {
    const auto first = TimeService::ConvertFromUnifiedDurationToSeparateUnits(a);
    const auto second = TimeService::ConvertFromUnifiedDurationToSeparateUnits(b);
    const int minutes = first.minutes + second.minutes;
    return {first.hours + second.hours + minutes / TimeService::MINUTES_IN_HOUR,
            minutes % TimeService::MINUTES_IN_HOUR};
}

// Game seconds per real second: 60 real seconds for a game hour give 3600 / 60 = 60. The argument
// must be above 0.
float FactorFor(int realSecondsForGameHour) { return HOUR_SECONDS / static_cast<float>(realSecondsForGameHour); }

// Whole game days, hours of the day and minutes of the hour in a span of game seconds.
TimeService::DaysHoursAndMinutes SplitGameSeconds(float gameSeconds) {
    TimeService::DaysHoursAndMinutes split;
    // Floors instead of truncating, so a negative span borrows from the day before: -60 seconds
    // are day -1, 23 hours and 59 minutes.
    split.days = Mathf::FloorToInt(gameSeconds / DAY_SECONDS);
    float rest = gameSeconds - static_cast<float>(split.days) * DAY_SECONDS;
    split.hours = Mathf::FloorToInt(rest / HOUR_SECONDS);
    rest -= static_cast<float>(split.hours) * HOUR_SECONDS;
    split.minutes = Mathf::FloorToInt(rest / MINUTE_SECONDS);
    return split;
}

} // namespace

// One registered element, held by a plain pointer and not owned. An element that is no scene
// component cannot be seen to go, so it must be unregistered before it is destroyed.
struct TimeService::Scheduled {
    ITimeScheduled* element;
    // Set for an element that is a scene component: expires when it is destroyed.
    std::weak_ptr<const void> alive;
    bool tracked;

    // An empty weak pointer also counts as expired, so without the flag every untracked element
    // would look gone.
    bool IsGone() const { return tracked && alive.expired(); }
};

void TimeService::Settings::DescribeFields(Platform::Fields::Fields<Settings>& f) {
    // The speed is a divisor, hence above 0; the two times must lie within one unified day.
    f("realSecondsForGameHour", &Settings::realSecondsForGameHour).Positive();
    f("sunriseUnifiedTime", &Settings::sunriseUnifiedTime).Range(0, UNIFIED_DAY - 1);
    f("midnightUnifiedTime", &Settings::midnightUnifiedTime).Range(0, UNIFIED_DAY - 1);
    f("countryCodesWithAMPMFormat", &Settings::countryCodesWithAMPMFormat);
}

// The default settings give a usable speed before Inject. Members initialize in declaration order,
// so _settings has to be declared before the factor.
TimeService::TimeService() : realTimeToGameTimeFactor(FactorFor(_settings.realSecondsForGameHour)) {}

// Defined here, where Scheduled is a complete type, as destroying the list of them requires.
TimeService::~TimeService() = default;

void TimeService::Inject(Settings settings, IServerTimeService& serverTimeService, ITimeEventsListener& eventsListener,
                         Core::ICallGeoIp& callGeoIp) {
    // Settings may also be passed in directly, so the value is checked again here. A value of 0
    // would make the factor infinite, and a negative one would run the clock backwards.
    if (settings.realSecondsForGameHour <= 0) {
        Platform::Engine::Log::Error("#Time# realSecondsForGameHour must be above 0, got " +
                                     std::to_string(settings.realSecondsForGameHour) + "; using " +
                                     std::to_string(Settings{}.realSecondsForGameHour));
        settings.realSecondsForGameHour = Settings{}.realSecondsForGameHour;
    }
    _settings = std::move(settings);
    // The three collaborators are kept as pointers and must outlive the service.
    _serverTimeService = &serverTimeService;
    _eventsListener = &eventsListener;
    _callGeoIp = &callGeoIp;
    // Only the speed changes; game time already elapsed is kept.
    realTimeToGameTimeFactor = FactorFor(_settings.realSecondsForGameHour);
}

void TimeService::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<Settings>(), container.Resolve<IServerTimeService>(),
           container.Resolve<ITimeEventsListener>(), container.Resolve<Core::ICallGeoIp>());
}

// Gives 0 until a server time source has been injected.
int TimeService::RealTime() const { return _serverTimeService ? _serverTimeService->ServerTimeStamp() : 0; }

// Built from the counters, so after SetGameTime it still gives the old time until the next Tick.
// The day is left out.
int TimeService::GameTime() const { return ConvertToUnifiedTime(_hour, _minutes); }

void TimeService::Tick(float deltaTime) {
    // Must be saved before the refresh, since the flags below compare the old counters with the
    // new ones.
    previousMinutes = _minutes;
    previousDay = _day;
    previousHour = _hour;
    daySecondsElapsed += realTimeToGameTimeFactor * deltaTime;
    RefreshCounters();

    // The flags compare values, not the time passed: a tick of several hours raises one hour
    // event, and a tick of exactly one day changes the day alone.
    _hasGameDayElapsed = _day != previousDay;
    _hasGameHourElapsed = _hour != previousHour;
    _hasGameMinuteElapsed = _minutes != previousMinutes;
    // Windows are in whole minutes, so nothing can start or finish while the counters stand still.
    // An element registered in between waits for the next change. Elements are told before the
    // listener is.
    if (_hasGameDayElapsed || _hasGameHourElapsed || _hasGameMinuteElapsed) CheckScheduledElements();

    if (_eventsListener) {
        if (_hasGameDayElapsed) _eventsListener->OnGameDayElapsed(GameTime());
        if (_hasGameHourElapsed) _eventsListener->OnGameHourElapsed(GameTime());
        if (_hasGameMinuteElapsed) _eventsListener->OnGameMinuteElapsed(GameTime());
    }

    // The share of the day gone, in whole game seconds: 43200 gives 0.5. The remainder of a
    // negative time is negative, which the clamp turns into 0.
    const float position = std::floor(std::fmod(daySecondsElapsed, DAY_SECONDS)) / DAY_SECONDS;
    Platform::Engine::Shader::SetGlobalFloat(CYCLE_POSITION, std::clamp(position, 0.0f, 1.0f));
}

void TimeService::RefreshCounters() {
    const DaysHoursAndMinutes split = SplitGameSeconds(daySecondsElapsed);
    _day = split.days;
    _hour = split.hours;
    _minutes = split.minutes;
}

// 1430 becomes 14 x 3600 + 30 x 60 = 52200 seconds. The result counts from day 0, so days already
// elapsed are dropped. No event is raised here; the next Tick compares with the old counters and
// reports the jump.
void TimeService::SetGameTime(int unifiedTime) {
    const HoursAndMinutes time = ConvertFromUnifiedTime(unifiedTime);
    daySecondsElapsed =
        static_cast<float>(time.hours) * HOUR_SECONDS + static_cast<float>(time.minutes) * MINUTE_SECONDS;
}

void TimeService::AdvanceGameTime(int gameMinutes) {
    // Divides by the factor that Tick multiplies with, so that the clock moves by exactly the
    // minutes asked for and events and schedules run as usual. At factor 60, 90 game minutes are
    // passed as 90 real seconds.
    Tick(static_cast<float>(gameMinutes) * MINUTE_SECONDS / realTimeToGameTimeFactor);
}

std::string TimeService::ToReadableGameTime(int gameTime) const {
    // Asked for on each call, so the format can change once the country is known. The service, its
    // result and the code inside it may each be absent.
    const Core::GeoIpResult* geoData = _callGeoIp ? _callGeoIp->geoData() : nullptr;
    const std::string country =
        geoData && geoData->geoplugin_countryCode ? *geoData->geoplugin_countryCode : std::string();
    const auto& ampmCountries = _settings.countryCodesWithAMPMFormat;
    const bool ampm = std::find(ampmCountries.begin(), ampmCountries.end(), country) != ampmCountries.end();
    return ampm ? ToReadableAMPMFormat(gameTime) : ToReadable24HoursFormat(gameTime);
}

void TimeService::Register(ITimeScheduled& timeScheduled) {
    // Registering twice has no effect. An entry that is gone does not count, because a new element
    // may have been created at the same address.
    const bool held = std::any_of(_timeScheduledElements.begin(), _timeScheduledElements.end(),
                                  [&](const Scheduled& s) { return s.element == &timeScheduled && !s.IsGone(); });
    if (held) return;
    Scheduled entry{&timeScheduled, {}, false};
    // Only scene components offer a handle that shows their destruction; other elements stay
    // untracked.
    if (const auto* component = dynamic_cast<const Platform::Engine::Component*>(&timeScheduled)) {
        entry.alive = component->aliveHandle();
        entry.tracked = true;
    }
    _timeScheduledElements.push_back(std::move(entry));
}

void TimeService::Unregister(ITimeScheduled& timeScheduled) {
    // Removes each entry with this address, gone ones included, and does nothing when there is
    // none.
    std::erase_if(_timeScheduledElements, [&](const Scheduled& s) { return s.element == &timeScheduled; });
}

std::size_t TimeService::ScheduledCount() const { return _timeScheduledElements.size(); }

void TimeService::CheckScheduledElements() {
    // From the last to the first, so that removing the gone ones does not skip any; an element's callback
    // may register or unregister elements, so the index is checked against the list each time.
    for (std::size_t i = _timeScheduledElements.size(); i-- > 0;) {
        // A callback may have shortened the list by more than one entry, leaving this index past
        // its end.
        if (i >= _timeScheduledElements.size()) continue;
        if (_timeScheduledElements[i].IsGone()) {
            _timeScheduledElements.erase(_timeScheduledElements.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Refers to the element and not to its list entry, because a callback that registers
        // another element can move the entries.
        ITimeScheduled& element = *_timeScheduledElements[i].element;
        const int now = GameTime();
        const auto& windows = element.Schedule();
        // Both ends are excluded: a window from 900 to 1000 holds 901 to 959.
        const bool inside = std::any_of(windows.begin(), windows.end(), [now](const TimeSchedule& window) {
            return window.startTime < now && now < window.finishTime;
        });
        // The element's own state decides, so a callback comes only when that state and the window
        // disagree. An element that does not update its state in the callback is called again at
        // the next check.
        if (inside && !element.IsOnSchedule())
            element.OnTimeScheduleStart(now);
        else if (!inside && element.IsOnSchedule())
            element.OnTimeScheduleFinish(now);
    }
}

int TimeService::ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const {
    // At factor 60, 90 real seconds are 5400 game seconds, that is 1 h 30, and give 130.
    const DaysHoursAndMinutes units = SplitGameSeconds(realTimeToGameTimeFactor * realDurationInSeconds);
    // Wide, so that an absurd duration wraps instead of overflowing.
    const std::int64_t unified = static_cast<std::int64_t>(units.days) * UNIFIED_DAY +
                                 static_cast<std::int64_t>(units.hours) * UNIFIED_HOUR + units.minutes;
    return static_cast<int>(unified);
}

// The reverse, straight from the setting: with 60 real seconds per hour, 130 gives 30 / 60 x 60 +
// 60 = 90. Days need no step of their own, as 2400 simply counts as 24 hours.
float TimeService::ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const {
    const HoursAndMinutes units = ConvertFromUnifiedDurationToSeparateUnits(unifiedDuration);
    const auto secondsPerHour = static_cast<float>(_settings.realSecondsForGameHour);
    return static_cast<float>(units.minutes) / static_cast<float>(MINUTES_IN_HOUR) * secondsPerHour +
           static_cast<float>(units.hours) * secondsPerHour;
}

TimeService::DaysHoursAndMinutes TimeService::ConvertFromRealDurationToSeparateUnits(
    float realDurationInSeconds) const {
    const int unified = ConvertFromRealDurationToUnifiedDuration(realDurationInSeconds);
    DaysHoursAndMinutes units;
    // 2530 gives day 1 and a rest of 130, so 1 hour and 30 minutes. Flooring keeps the rest from
    // being negative.
    units.days = FloorDivide(unified, UNIFIED_DAY);
    const HoursAndMinutes rest = ConvertFromUnifiedDurationToSeparateUnits(unified - units.days * UNIFIED_DAY);
    units.hours = rest.hours;
    units.minutes = rest.minutes;
    return units;
}

// Wraps at 24 hours: hour 25, minute 10 gives 2510 and then 110. Minutes are not carried, so they
// should be below 60.
int TimeService::ConvertToUnifiedTime(int hour, int minute) { return (hour * UNIFIED_HOUR + minute) % UNIFIED_DAY; }

// Keeps the hours beyond a day, unlike the unified time above.
int TimeService::ConvertToUnifiedDuration(int hour, int minute) { return hour * UNIFIED_HOUR + minute; }

TimeService::HoursAndMinutes TimeService::ConvertFromUnifiedTime(int unifiedTime) {
    return ConvertFromUnifiedDurationToSeparateUnits(unifiedTime);
}

TimeService::HoursAndMinutes TimeService::ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration) {
    // The floor keeps minutes from going negative: -70 becomes -1 hour and 30 minutes.
    const int hours = FloorDivide(unifiedDuration, UNIFIED_HOUR);
    return {hours, unifiedDuration - hours * UNIFIED_HOUR};
}

// Counts completed days only and cuts off the rest.
int TimeService::ConvertToDays(int seconds) { return seconds / SECONDS_IN_DAY; }

int TimeService::CalculateDuration(int from, int to) {
    // An end before the start is taken to lie on the next day; equal times give 0.
    if (to < from) to += UNIFIED_DAY;
    const HoursAndMinutes start = ConvertFromUnifiedTime(from);
    const HoursAndMinutes end = ConvertFromUnifiedDurationToSeparateUnits(to);
    const int minutes = (end.hours * MINUTES_IN_HOUR + end.minutes) - (start.hours * MINUTES_IN_HOUR + start.minutes);
    // Turns plain minutes back into the hundreds form by adding 40 for each full hour. From 2330
    // to 115 are 105 minutes, so 105 + 40 = 145.
    return minutes + (minutes / MINUTES_IN_HOUR) * (UNIFIED_HOUR - MINUTES_IN_HOUR);
}

// Wraps past midnight: 2330 plus 45 is 24 h 15 and gives 15.
int TimeService::AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration) {
    const HoursAndMinutes sum = Sum(unifiedTime, unifiedDuration);
    return ConvertToUnifiedTime(sum.hours, sum.minutes);
}

// The same sum without the wrap: 2330 plus 45 gives 2415.
int TimeService::AddDurationToDuration(int a, int b) {
    const HoursAndMinutes sum = Sum(a, b);
    return ConvertToUnifiedDuration(sum.hours, sum.minutes);
}

int TimeService::SubstractDurationToDuration(int a, int b) {
    // A duration does not go below zero; the larger one must come first to get a difference.
    if (a < b) return 0;
    const HoursAndMinutes first = ConvertFromUnifiedDurationToSeparateUnits(a);
    const HoursAndMinutes second = ConvertFromUnifiedDurationToSeparateUnits(b);
    int hours = first.hours - second.hours;
    int minutes = first.minutes - second.minutes;
    // Borrows an hour of 60 minutes: 210 less 45 leaves -35 minutes, which becomes 25 with one
    // hour fewer, so 125.
    if (minutes < 0) {
        minutes += MINUTES_IN_HOUR;
        hours -= 1;
    }
    return ConvertToUnifiedDuration(hours, minutes);
}

std::string TimeService::HourToAMPM(int hour, int minutes) {
    // Hour 0 reads 12 AM, 12 stays 12 PM and 13 becomes 01 PM. Hours are expected from 0 to 23.
    const int twelveHour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    std::string text = TwoDigits(twelveHour);
    // A value of -1 for the minutes leaves them out, giving "02 PM".
    if (minutes != -1) text += ":" + TwoDigits(minutes);
    text += hour > 11 ? " PM" : " AM";
    return text;
}

std::string TimeService::ToReadable24HoursFormat(int hour, int minutes) {
    return TwoDigits(hour) + ":" + TwoDigits(minutes);
}

// 905 reads "09:05".
std::string TimeService::ToReadable24HoursFormat(int unifiedTime) {
    const HoursAndMinutes time = ConvertFromUnifiedTime(unifiedTime);
    return ToReadable24HoursFormat(time.hours, time.minutes);
}

// 1430 reads "02:30 PM".
std::string TimeService::ToReadableAMPMFormat(int unifiedTime) {
    const HoursAndMinutes time = ConvertFromUnifiedTime(unifiedTime);
    return HourToAMPM(time.hours, time.minutes);
}

} // namespace Tamsel::Time
