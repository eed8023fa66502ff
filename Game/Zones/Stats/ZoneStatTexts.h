#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class BrovanEmployeeZoneController;

// The number texts and the readings of rooms the statistics are written from.
class ZoneStatTexts {
public:
    // The localised "CM_PER_HOUR_FORMAT" of sheet "COMMON" around the text.
    static std::string PerHour(const std::string& text);
    // Whole number with group separators.
    static std::string N0(std::int64_t value);
    // Two decimals with group separators.
    static std::string N2(float value);
    // Group separators and up to two decimals, trailing zeros dropped.
    static std::string Opt2(float value);
    // Up to two decimals below 100, none from 100 on.
    static std::string Default(float value);
    static std::string Default(double value);
    // value x 100 with up to two decimals and "%".
    static std::string Percent(float value);
    // How many jobs of that duration fit in an hour; none for a job that takes no time (it has no rate).
    static float PerHourRate(float secondsPerHour, float duration);

    // The hourly salary of the zone's employee from its people row; none without an employee.
    static std::optional<std::int32_t> EmployeeSalary(const BrovanEmployeeZoneController& zone);
    // What the staffed zones of a list add up to: how many are staffed, their hourly salaries and the jobs an
    // hour their durations allow; zones without an employee count only in `all`.
    struct StaffedFigures {
        std::int64_t all = 0;
        std::int64_t staffed = 0;
        std::int64_t salaries = 0;
        float perHour = 0.0f;
    };
    template <class T, class Duration>
    static StaffedFigures SumStaffed(const std::vector<T*>& zones, float secondsPerHour, Duration duration);

    // The zone's direct children that are of kind T and built, in the children's order.
    template <class T>
    static std::vector<T*> BuiltChildren(const Brovan::Zones::BrovanZoneController& zone);

private:
    static std::vector<Brovan::Zones::BrovanZoneController*> BuiltGameChildren(
        const Brovan::Zones::BrovanZoneController& zone);
};

template <class T>
std::vector<T*> ZoneStatTexts::BuiltChildren(const Brovan::Zones::BrovanZoneController& zone) {
    std::vector<T*> found;
    for (Brovan::Zones::BrovanZoneController* child : BuiltGameChildren(zone))
        if (auto* kind = dynamic_cast<T*>(child)) found.push_back(kind);
    return found;
}

template <class T, class Duration>
ZoneStatTexts::StaffedFigures ZoneStatTexts::SumStaffed(const std::vector<T*>& zones, float secondsPerHour,
                                                        Duration duration) {
    StaffedFigures figures;
    figures.all = static_cast<std::int64_t>(zones.size());
    for (T* zone : zones) {
        const auto salary = EmployeeSalary(*zone);
        if (!salary) continue;
        ++figures.staffed;
        figures.salaries += *salary;
        figures.perHour += PerHourRate(secondsPerHour, duration(*zone));
    }
    return figures;
}

} // namespace Tamsel::Brovan::Game::Zones
