/*
 * Opens the employees menu and hands row requests on to it; without a menu, scrolling does nothing
 * and a lookup gives null.
 */
#include "Game/UI/Employees/EmployeesMenuController.h"

namespace Tamsel::Brovan::Game::UI {

void EmployeesMenuController::Show() {
    // Fills the rows before showing, so the menu opens on current figures.
    if (menu) menu->SetData();
    ShowMenu();
}

void EmployeesMenuController::ScrollToEmployeeWidget(const std::string& employeeType) {
    if (menu) menu->ScrollToEmployeeWidget(employeeType);
}

EmployeeHireWidget* EmployeesMenuController::GetHireWidget(const std::string& employeeType) const {
    return menu ? menu->GetHireWidget(employeeType) : nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
