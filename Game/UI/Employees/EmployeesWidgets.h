#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Core/Game/UI/BaseWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/ScrollRect.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::UI {
class Image;
class Text;
} // namespace Platform::UI
namespace Tamsel::Core::UI {
class ButtonBase;
}
namespace Tamsel::Brovan::Game::Employees {
class UIEmployeesAdapter;
}

namespace Tamsel::Brovan::Game::UI {

class BuyButton;

// One employable type: its icon, portrait, name and description, the hire button priced at the type's hire cost
// with the salary an hour, the hired over the places and what they cost an hour, and the fire button. Fire can be
// pressed while one is hired; hire shows while a place is free. Its parts are found by name below it
// ("typeIcon", "portraitImage", "nameLabel", "descriptionLabel", "stats" with a line per figure, each with its
// "icon" and "value", "fireButton", "hireButton" with its "extraIcon" and "extraLabel"), so that a pool's copies
// find their own; the two buttons are renamed after the type ("FireButton_" + type, "HireButton_" + type).
class EmployeeHireWidget : public Platform::Engine::ClonableComponent<EmployeeHireWidget, Core::UI::BaseWidget>,
                           public Platform::DI::IInjectable {
public:
    static constexpr const char* FIRE_BUTTON_PREFIX = "FireButton_";
    static constexpr const char* HIRE_BUTTON_PREFIX = "HireButton_";
    static constexpr const char* MONEY_ICON = "icon_money";

    static void DescribeFields(Platform::Fields::Fields<EmployeeHireWidget>&) {}

    EmployeeHireWidget() = default;
    // A copy starts with no parts and no type of its own.
    EmployeeHireWidget(const EmployeeHireWidget& other)
        : Platform::Engine::ClonableComponent<EmployeeHireWidget, Core::UI::BaseWidget>(other) {}

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Employees::UIEmployeesAdapter* employeesAdapter) { adapter = employeesAdapter; }

    void SetData(const std::string& employeeType);
    void Refresh();

    const std::string& EmployeeType() const { return employeeType; }
    Core::UI::ButtonBase* FireButton() const { return fireButton.Get(); }
    BuyButton* HireButton() const { return hireButton.Get(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void FindParts();
    void OnFire();
    void OnHire();

    Employees::UIEmployeesAdapter* adapter = nullptr;
    std::string employeeType;
    Platform::Engine::Ref<Platform::UI::Image> typeIcon, portraitImage, extraIcon;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel, descriptionLabel, extraLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> stats;
    Platform::Engine::Ref<Core::UI::ButtonBase> fireButton;
    Platform::Engine::Ref<BuyButton> hireButton;
    int fireListener = 0;
    int hireListener = 0;
};

// The scrolling list of hire rows, one per type in the order given, made from a pool of copies of the row
// template under `container`.
class EmployeesListWidget : public Platform::Engine::Component {
public:
    static constexpr int POOL_SIZE = 5;

    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    Platform::Engine::Ref<EmployeeHireWidget> rowTemplate;

    static void DescribeFields(Platform::Fields::Fields<EmployeesListWidget>& f) {
        f("scrollRect", &EmployeesListWidget::scrollRect).Required();
        f("container", &EmployeesListWidget::container).Required();
        f("rowTemplate", &EmployeesListWidget::rowTemplate).Required();
    }

    // The pool injects its rows through the injector; the view goes to the top.
    void Initialize(Platform::DI::DiContainer* injector);
    void SetData(const std::vector<std::string>& employeeTypes);
    void Refresh();
    void Tick(float deltaTime);
    // The row of that type, or null.
    EmployeeHireWidget* GetWidget(const std::string& employeeType) const;
    // Centres the view on that type's row; nothing for a type not listed.
    void ScrollToWidget(const std::string& employeeType);
    void Dispose();

    const std::vector<Platform::Engine::Ref<EmployeeHireWidget>>& Rows() const { return rows; }

private:
    void DespawnRows();

    std::unique_ptr<Frameworks::Pools::InternalPool<EmployeeHireWidget>> pool;
    std::vector<Platform::Engine::Ref<EmployeeHireWidget>> rows;
};

} // namespace Tamsel::Brovan::Game::UI
