#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"
#include "packages/time/Runtime/Primary/ITimeService.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core {
class ICallGeoIp;
}

namespace Tamsel::Time {

class IServerTimeService;
class ITimeEventsListener;

// The in-game day clock: a 24-hour game clock running `realTimeToGameTimeFactor` times faster than real time.
// Each tick it raises the day, hour and minute events that changed, switches scheduled elements on and off
// by their windows, and publishes the position in the day to the shaders as "_CyclePosition". Game times are
// written on the 24-hour clock, or with AM/PM for the countries the settings list. Its owner ticks it.
class TimeService : public ITimeService {
public:
    using Interfaces = Platform::DI::InterfaceList<ITimeService>;

    struct Settings {
        int realSecondsForGameHour = 15;
        int sunriseUnifiedTime = 600;
        int midnightUnifiedTime = 0;
        // Country codes (of the geo-IP reply) that read times with AM/PM.
        std::vector<std::string> countryCodesWithAMPMFormat;

        static void DescribeFields(Platform::Fields::Fields<Settings>& f);
    };

    struct HoursAndMinutes {
        int hours = 0;
        int minutes = 0;
        bool operator==(const HoursAndMinutes&) const = default;
    };
    struct DaysHoursAndMinutes {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        bool operator==(const DaysHoursAndMinutes&) const = default;
    };

    static constexpr int UNIFIED_MINUTE = 1;
    static constexpr int UNIFIED_HOUR = 100;
    static constexpr int UNIFIED_DAY = 2400;
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int MINUTES_IN_HOUR = 60;
    // The shaders' global value of the position in the day, 0 to 1.
    static constexpr const char* CYCLE_POSITION = "_CyclePosition";

    TimeService();
    ~TimeService() override;

    // Everything the clock reads, in one step; also sets the speed from the settings. A real time per game
    // hour of 0 or less is refused (logged) and 15 is used.
    void Inject(Settings settings, IServerTimeService& serverTimeService, ITimeEventsListener& eventsListener,
                Core::ICallGeoIp& callGeoIp);
    void Inject(Platform::DI::DiContainer& container);

    int RealTime() const override;
    int GameTime() const override;
    void Tick(float deltaTime) override;
    // The clock goes to that time of day 0; its counters and events follow at the next tick.
    void SetGameTime(int unifiedTime) override;
    // One tick of the real time the game minutes take: every event of that single step is raised once.
    void AdvanceGameTime(int gameMinutes) override;
    std::string ToReadableGameTime(int gameTime) const override;
    // Adds the element once.
    void Register(ITimeScheduled& timeScheduled) override;
    void Unregister(ITimeScheduled& timeScheduled) override;
    int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const override;
    float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const override;
    DaysHoursAndMinutes ConvertFromRealDurationToSeparateUnits(float realDurationInSeconds) const;

    int Day() const { return _day; }
    int Hour() const { return _hour; }
    int Minutes() const { return _minutes; }
    bool HasGameMinuteElapsed() const { return _hasGameMinuteElapsed; }
    bool HasGameHourElapsed() const { return _hasGameHourElapsed; }
    bool HasGameDayElapsed() const { return _hasGameDayElapsed; }
    float DaySecondsElapsed() const { return daySecondsElapsed; }
    float RealTimeToGameTimeFactor() const { return realTimeToGameTimeFactor; }
    const Settings& settings() const { return _settings; }
    std::size_t ScheduledCount() const;

    // (hour x 100 + minute) mod 2400.
    static int ConvertToUnifiedTime(int hour, int minute);
    static int ConvertToUnifiedDuration(int hour, int minute);
    static HoursAndMinutes ConvertFromUnifiedTime(int unifiedTime);
    static HoursAndMinutes ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration);
    static int ConvertToDays(int seconds);
    // The time from `from` to `to` (on the next day when `to` is earlier), as a unified duration.
    static int CalculateDuration(int from, int to);
    static int AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration);
    static int AddDurationToDuration(int a, int b);
    // a - b, or 0 when b is longer.
    static int SubstractDurationToDuration(int a, int b);
    // "hh:mm AM" / "hh:mm PM" on the 12-hour clock; without ":mm" when minutes is -1.
    static std::string HourToAMPM(int hour, int minutes);
    static std::string ToReadable24HoursFormat(int hour, int minutes);
    static std::string ToReadable24HoursFormat(int unifiedTime);
    static std::string ToReadableAMPMFormat(int unifiedTime);

private:
    struct Scheduled;

    void RefreshCounters();
    void CheckScheduledElements();

    std::vector<Scheduled> _timeScheduledElements;
    Settings _settings;
    IServerTimeService* _serverTimeService = nullptr;
    ITimeEventsListener* _eventsListener = nullptr;
    Core::ICallGeoIp* _callGeoIp = nullptr;
    float realTimeToGameTimeFactor = 0.0f;
    int previousDay = 0;
    int previousHour = 0;
    int previousMinutes = 0;
    float daySecondsElapsed = 0.0f;
    bool _hasGameMinuteElapsed = false;
    bool _hasGameHourElapsed = false;
    bool _hasGameDayElapsed = false;
    int _day = 0;
    int _hour = 0;
    int _minutes = 0;
};

} // namespace Tamsel::Time
