/*
 * Binds the employees menu and its controller on the UI's menus container, and separately
 * registers the component types of this menu by name. The registration needs no scene; the binding
 * needs the UI and its container to be set.
 */
#include "Game/UI/Employees/EmployeesMenuInstaller.h"

#include "Game/UI/Employees/EmployeesMenuController.h"
#include "Game/UI/FeatureMenuBinding.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void EmployeesMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    // With no UI or no menus container there is nothing to attach the menu to, so nothing is
    // bound.
    if (!container) return;
    BindFeatureMenu<EmployeesMenu, EmployeesMenuController, IEmployeesMenuController>(c, container->gameObject(),
                                                                                      "EmployeesMenu");
}

void RegisterEmployeesMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The string is the registered name; renaming a class must not change it.
    registry.Register<EmployeesMenu>("EmployeesMenu");
    registry.Register<EmployeesListWidget>("EmployeesListWidget");
    registry.Register<EmployeeHireWidget>("EmployeeHireWidget");
    registry.Register<EmployeesMenuInstaller>("EmployeesMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
