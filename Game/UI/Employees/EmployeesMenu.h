#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Employees/EmployeesWidgets.h"

#include <string>

namespace Tamsel::Brovan::Game::Employees {
class UIEmployeesAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// The employee types that can be hired, a hire row each in the game data's order.
class EmployeesMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<EmployeesListWidget> employeesListWidget;

    static void DescribeFields(Platform::Fields::Fields<EmployeesMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("employeesListWidget", &EmployeesMenu::employeesListWidget).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;

    // A row per type the adapter gives, refreshed.
    void SetData();
    void Refresh();
    void ScrollToEmployeeWidget(const std::string& employeeType);
    // The row of that type, or null.
    EmployeeHireWidget* GetHireWidget(const std::string& employeeType) const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

private:
    Platform::DI::DiContainer* injector = nullptr;
    Employees::UIEmployeesAdapter* adapter = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
