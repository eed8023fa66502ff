/*
 * Answers the staff menu by combining three sources: the people rows, the registry of hired
 * employees and the hiring system's built zones. Nothing is cached, so each call counts afresh.
 * GetEmployeeTypes decides which types count, and both totals and the affordability check walk its
 * list. Hiring and firing compare the current counts first and then pass the request to the hiring
 * system.
 */
#include "Game/Employees/UIEmployeesAdapter.h"

#include "Game/Employees/EmployeesHiringSystem.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Employees {

using Platform::Localization::Localization;

// Only the game data is optional here: it is held as a pointer that may be null, while the other
// two are references.
UIEmployeesAdapter::UIEmployeesAdapter(Platform::DI::DiContainer& c)
    : UIEmployeesAdapter(c.TryResolve<BrovanGameStaticModel>(), c.Resolve<Brovan::Employees::EmployeesSystem>(),
                         c.Resolve<EmployeesHiringSystem>()) {}

std::vector<std::string> UIEmployeesAdapter::GetEmployeeTypes() const {
    std::vector<std::string> types;
    // Without game data there are no types, so both totals are 0 and CanAffordAnyEmployee returns
    // false.
    if (!gameData) return types;
    for (const auto& [id, row] : gameData->People())
        if (row && row->isEmployee && GetMaxEmployeesByType(id) > 0) types.push_back(id);
    return types;
}

// Each built zone for the worker counts as one place.
std::int32_t UIEmployeesAdapter::GetMaxEmployeesByType(const std::string& type) const {
    return static_cast<std::int32_t>(hiring.GetZonesBuiltForWorker(type).size());
}

std::int32_t UIEmployeesAdapter::GetEmployeesHiredByType(const std::string& type) const {
    return static_cast<std::int32_t>(employees
                                         .Find([&type](const Brovan::Employees::EmployeeController& employee) {
                                             // An employee without a Brovan model matches no type
                                             // and is left out of the count.
                                             const People::BrovanPeopleModel* model = employee.brovanModel();
                                             return model && model->brovanStaticModel.id == type;
                                         })
                                         .size());
}

// Sums over the listed types only, so an employee whose type has no built zone is not counted,
// just as that type adds nothing to the places.
std::int32_t UIEmployeesAdapter::GetEmployeesHiredTotal() const {
    std::int32_t total = 0;
    for (const std::string& type : GetEmployeeTypes()) total += GetEmployeesHiredByType(type);
    return total;
}

std::int32_t UIEmployeesAdapter::GetMaxEmployeesTotal() const {
    std::int32_t total = 0;
    for (const std::string& type : GetEmployeeTypes()) total += GetMaxEmployeesByType(type);
    return total;
}

bool UIEmployeesAdapter::CanAffordAnyEmployee() const {
    // Also ends the check when nothing is built, since 0 >= 0, before any cost is looked at.
    if (GetEmployeesHiredTotal() >= GetMaxEmployeesTotal()) return false;
    for (const std::string& type : GetEmployeeTypes())
        if (employees.CanAffordEmployee(type)) return true;
    return false;
}

std::string UIEmployeesAdapter::GetEmployeeTypeIcon(const std::string& type) const {
    const People::BrovanPeopleStaticModel* row = employees.FindRow(type);
    return row ? row->zoneTypeIcon : std::string();
}

std::string UIEmployeesAdapter::GetEmployeeTypeName(const std::string& type) const {
    // The key is filled in first and then looked up: RECEPTIONIST asks the UI sheet for
    // "UI_RECEPTIONIST_NAME".
    return Localization::GetText(Platform::FillPlaceholders(EMPLOYEE_NAME_FORMAT, {type}), UI_SHEET_ID);
}

std::string UIEmployeesAdapter::GetEmployeeTypeDescription(const std::string& type) const {
    return Localization::GetText(Platform::FillPlaceholders(EMPLOYEE_DESCRIPTION_FORMAT, {type}), UI_SHEET_ID);
}

// The row gives the prefix and the person's own visualId the ending, so two employees of one type
// can have different icons. Empty without a Brovan model.
std::string UIEmployeesAdapter::GetEmployeeIcon(const Brovan::Employees::EmployeeController& employee) const {
    const People::BrovanPeopleModel* model = employee.brovanModel();
    if (!model) return {};
    return model->brovanStaticModel.portraitIconPrefix +
           People::BrovanPeopleUtilities::AtLeastTwoDigits(model->visualId);
}

std::string UIEmployeesAdapter::GetEmployeeTypePortrait(const std::string& type) const {
    const People::BrovanPeopleStaticModel* row = employees.FindRow(type);
    // An unknown type gives the bare folder path, not an empty string.
    return std::string(PORTRAIT_FOLDER) + (row ? row->portraitTypeIcon : std::string());
}

double UIEmployeesAdapter::GetEmployeeTypeHireCost(const std::string& type) const {
    return employees.CalculateHiringCost(type);
}

// Takes the cost as a positive number and puts the minus in front. Here the localized format is
// looked up first and filled afterwards, the reverse of the name and description keys.
std::string UIEmployeesAdapter::PerHour(std::int64_t amount) {
    return "-" + Platform::FillPlaceholders(Localization::GetText(PER_HOUR_FORMAT_ID, COMMON_SHEET_ID),
                                            {std::to_string(amount)});
}

std::string UIEmployeesAdapter::GetEmployeeTypeSalaryPerHour(const std::string& type) const {
    return PerHour(employees.SalaryOf(type));
}

std::vector<EmployeeTypeStat> UIEmployeesAdapter::GetEmployeeTypeStats(const std::string& type) const {
    const std::int32_t hired = GetEmployeesHiredByType(type);
    const std::int32_t places = GetMaxEmployeesByType(type);
    // With 3 hired, 4 places and a salary of 5, the values are "3/4" and the hourly text for 15.
    // The count is widened before multiplying, so the product is worked out in 64 bits.
    return {
        {"icon_receptionist", Platform::FillPlaceholders("{0}/{1}", {std::to_string(hired), std::to_string(places)}),
         ""},
        {"icon_money", PerHour(static_cast<std::int64_t>(hired) * employees.SalaryOf(type)), ""},
    };
}

void UIEmployeesAdapter::HireEmployee(const std::string& type) {
    // With every place taken the request is dropped silently; a caller learns the outcome by
    // reading the count again.
    if (GetEmployeesHiredByType(type) < GetMaxEmployeesByType(type)) hiring.HireEmployee(type);
}

void UIEmployeesAdapter::FireEmployee(const std::string& type) {
    if (GetEmployeesHiredByType(type) > 0) hiring.FireEmployee(type);
}

} // namespace Tamsel::Brovan::Game::Employees
