/*
 * Turns a count of local seconds into the three strings of a calendar day, with the month's name
 * taken from a table keyed by language. The zone's offset must already be in the count, since no
 * time zone is applied here.
 */
#include "Game/UI/Trial/TrialDate.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <map>

namespace Tamsel::Brovan::Game::UI {

namespace {

using Months = std::array<const char*, 12>;

const Months& MonthsOf(std::string_view language) {
    // Built once and kept for the whole run, so the reference handed back stays valid.
    static const std::map<std::string_view, Months> names = {
        {"en",
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
          "December"}},
        {"es",
         {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
          "noviembre", "diciembre"}},
        {"fr",
         {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00fbt", "septembre", "octobre",
          "novembre", "d\u00e9cembre"}},
        {"de",
         {"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
          "November", "Dezember"}},
    };
    const auto found = names.find(language);
    return found != names.end() ? found->second : names.at("en");
}

} // namespace

TrialDate TrialDate::Of(std::int64_t localUnixSeconds, std::string_view language) {
    using namespace std::chrono;
    // Rounding down rather than toward zero keeps times before 1970 on their own day: -1 gives
    // 1969-12-31.
    const year_month_day date{floor<days>(sys_seconds{seconds{localUnixSeconds}})};
    char day[8];
    char year[8];
    std::snprintf(day, sizeof day, "%02u", static_cast<unsigned>(date.day()));
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year()));
    // Months count from 1 and the array from 0: 86400 with "es" gives "02", "enero", "1970".
    return {day, MonthsOf(language)[static_cast<unsigned>(date.month()) - 1], year};
}

} // namespace Tamsel::Brovan::Game::UI
