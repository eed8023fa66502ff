#pragma once

#include "Game/UI/Employees/EmployeesMenu.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// Opens the employees menu from the main menu, its rows made afresh at each opening; the dialogs centre a row.
class EmployeesMenuController : public MenuController<EmployeesMenu>, public IEmployeesMenuController {
public:
    void Show() override;
    void ScrollToEmployeeWidget(const std::string& employeeType);
    EmployeeHireWidget* GetHireWidget(const std::string& employeeType) const;
};

} // namespace Tamsel::Brovan::Game::UI
