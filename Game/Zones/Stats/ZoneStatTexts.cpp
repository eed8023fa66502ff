/*
 * Turns numbers into display texts and reads the salaries and built children that the providers
 * add up. The number formats delegate to shared helpers, so separators are decided there and not
 * in the providers. The templates in the header rest on three functions here: BuiltGameChildren
 * filters the rooms, EmployeeSalary decides who counts as staffed and PerHourRate gives each share
 * of the rate.
 */
#include "Game/Zones/Stats/ZoneStatTexts.h"

#include "Core/Game/Utils/FloatExtensions.h"
#include "Game/Utils/BrovanExtensionUtils.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/Stats/ZoneStatsConstants.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Localization/Localization.h"

#include <cmath>

namespace Tamsel::Brovan::Game::Zones {

using Utils::BrovanExtensionUtils;

// The text must already be formatted; it is put into the localised pattern as it stands.
std::string ZoneStatTexts::PerHour(const std::string& text) {
    return Platform::FillPlaceholders(
        Platform::Localization::Localization::GetText(ZoneStatsConstants::PER_HOUR_FORMAT_KEY,
                                                      ZoneStatsConstants::PER_HOUR_FORMAR_SHEET),
        {text});
}

// The double holds whole numbers exactly up to 2 to the power of 53.
std::string ZoneStatTexts::N0(std::int64_t value) {
    return BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(static_cast<double>(value), 0);
}

std::string ZoneStatTexts::N2(float value) { return Core::Game::Utils::FloatExtensions::ToDotSeparated(value, "N2"); }

std::string ZoneStatTexts::Opt2(float value) { return BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(value, 2); }

std::string ZoneStatTexts::Default(float value) {
    return BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(value);
}

std::string ZoneStatTexts::Default(double value) {
    return BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(value);
}

std::string ZoneStatTexts::Percent(float value) {
    return BrovanExtensionUtils::ToPercentageOptionalDecimals(value, 2, true);
}

// A 60-second hour and a 20-second job give 3. Zero, negative, infinite and NaN durations give 0,
// so one such zone cannot spoil the sum over a room.
float ZoneStatTexts::PerHourRate(float secondsPerHour, float duration) {
    return duration > 0.0f && std::isfinite(duration) ? secondsPerHour / duration : 0.0f;
}

// No value means unstaffed, and SumStaffed skips the zone. An employee without a model gives 0
// instead, so the zone still counts as staffed and adds to the rate.
std::optional<std::int32_t> ZoneStatTexts::EmployeeSalary(const BrovanEmployeeZoneController& zone) {
    const Brovan::Employees::EmployeeController* employee = zone.AssociatedEmployee();
    if (!employee) return std::nullopt;
    const People::BrovanPeopleModel* model = employee->brovanModel();
    return model ? model->brovanStaticModel.salary : 0;
}

// Not a template, so the header can do its cast to T without the full zone type's IsBuilt and
// GameChildren.
std::vector<Brovan::Zones::BrovanZoneController*> ZoneStatTexts::BuiltGameChildren(
    const Brovan::Zones::BrovanZoneController& zone) {
    std::vector<Brovan::Zones::BrovanZoneController*> built;
    for (Brovan::Zones::BrovanZoneController* child : zone.GameChildren())
        if (child->IsBuilt()) built.push_back(child);
    return built;
}

} // namespace Tamsel::Brovan::Game::Zones
