#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Employees {
class EmployeeController;
class EmployeesSystem;
} // namespace Tamsel::Brovan::Employees
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Employees {

class EmployeesHiringSystem;

// One figure of an employee type on the staff menu: an icon, a value and a title.
struct EmployeeTypeStat {
    std::string icon;
    std::string value;
    std::string title;
};

// The staff menu's facade. A "type" is a people row id.
class UIEmployeesAdapter {
public:
    static constexpr const char* PER_HOUR_FORMAT_ID = "CM_PER_HOUR_FORMAT";
    static constexpr const char* UI_SHEET_ID = "UI";
    static constexpr const char* COMMON_SHEET_ID = "COMMON";
    static constexpr const char* EMPLOYEE_NAME_FORMAT = "UI_{0}_NAME";
    static constexpr const char* EMPLOYEE_DESCRIPTION_FORMAT = "UI_{0}_DESCRIPTION";
    static constexpr const char* PORTRAIT_FOLDER = "Brovan/UI/Employees/";

    UIEmployeesAdapter(const BrovanGameStaticModel* gameData, Brovan::Employees::EmployeesSystem& employees,
                       EmployeesHiringSystem& hiring)
        : gameData(gameData), employees(employees), hiring(hiring) {}
    explicit UIEmployeesAdapter(Platform::DI::DiContainer& container);

    // The employee rows, in the rows' order, with at least one built zone to work in.
    std::vector<std::string> GetEmployeeTypes() const;
    std::int32_t GetMaxEmployeesByType(const std::string& type) const;
    std::int32_t GetEmployeesHiredByType(const std::string& type) const;
    std::int32_t GetEmployeesHiredTotal() const;
    std::int32_t GetMaxEmployeesTotal() const;
    // False once every place is taken; else whether the money covers one type's hire, in type order.
    bool CanAffordAnyEmployee() const;
    std::string GetEmployeeTypeIcon(const std::string& type) const;
    std::string GetEmployeeTypeName(const std::string& type) const;
    std::string GetEmployeeTypeDescription(const std::string& type) const;
    std::string GetEmployeeIcon(const Brovan::Employees::EmployeeController& employee) const;
    std::string GetEmployeeTypePortrait(const std::string& type) const;
    double GetEmployeeTypeHireCost(const std::string& type) const;
    std::string GetEmployeeTypeSalaryPerHour(const std::string& type) const;
    // The hired over the places, and what they cost an hour together.
    std::vector<EmployeeTypeStat> GetEmployeeTypeStats(const std::string& type) const;
    // One more of the type while a place is free.
    void HireEmployee(const std::string& type);
    // One fewer while any is hired.
    void FireEmployee(const std::string& type);

private:
    static std::string PerHour(std::int64_t amount);

    const BrovanGameStaticModel* gameData;
    Brovan::Employees::EmployeesSystem& employees;
    EmployeesHiringSystem& hiring;
};

} // namespace Tamsel::Brovan::Game::Employees
