/*
 * Puts the employee types given by the adapter into a list of hire rows. The menu holds no rows
 * itself: it passes its own initialize, tick and dispose on to the list widget, and SetData must
 * run before there are rows to refresh, scroll to or look up. Without the list widget these calls
 * do nothing, and a lookup gives null.
 */
#include "Game/UI/Employees/EmployeesMenu.h"

#include "Game/Employees/UIEmployeesAdapter.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void EmployeesMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    injector = &c;
    adapter = c.TryResolve<Employees::UIEmployeesAdapter>();
}

void EmployeesMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // The container goes along because the list's row pool is created with it.
    if (EmployeesListWidget* list = employeesListWidget.Get()) list->Initialize(injector);
}

void EmployeesMenu::DisposeInternal() {
    // The list goes before the base, the reverse of the order in InitializeInternal.
    if (EmployeesListWidget* list = employeesListWidget.Get()) list->Dispose();
    BrovanMenu::DisposeInternal();
}

void EmployeesMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (EmployeesListWidget* list = employeesListWidget.Get()) list->Tick(deltaTime);
}

void EmployeesMenu::SetData() {
    EmployeesListWidget* list = employeesListWidget.Get();
    if (!list) return;
    // Without an adapter the list is given no types, which also clears rows left from an earlier
    // opening.
    list->SetData(adapter ? adapter->GetEmployeeTypes() : std::vector<std::string>{});
    list->Refresh();
}

void EmployeesMenu::Refresh() {
    if (EmployeesListWidget* list = employeesListWidget.Get()) list->Refresh();
}

void EmployeesMenu::ScrollToEmployeeWidget(const std::string& employeeType) {
    if (EmployeesListWidget* list = employeesListWidget.Get()) list->ScrollToWidget(employeeType);
}

EmployeeHireWidget* EmployeesMenu::GetHireWidget(const std::string& employeeType) const {
    const EmployeesListWidget* list = employeesListWidget.Get();
    return list ? list->GetWidget(employeeType) : nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
