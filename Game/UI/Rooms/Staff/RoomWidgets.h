#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}
namespace Tamsel::Brovan::Game::Zones {
class BrovanEmployeeZoneController;
}

namespace Tamsel::Brovan::Game::UI {

class IExtendButtonWidgetEventListener {
public:
    virtual ~IExtendButtonWidgetEventListener() = default;
    // After the level-up was asked for (paid and started, or turned into the builders' popup or the shop).
    virtual void OnExtendButtonClicked() = 0;
};

// A zone's next level for money: its build time and price, pressable while the level may be shown and every
// dependency is met; the construction under way or the highest level shows instead.
class ExtendButtonWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<BuyButton> extendButton;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> extendPanel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> extendingPanel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> maxLevelReachedPanel;

    static void DescribeFields(Platform::Fields::Fields<ExtendButtonWidget>& f) {
        f("extendButton", &ExtendButtonWidget::extendButton).Required();
        f("timeLabel", &ExtendButtonWidget::timeLabel);
        f("extendPanel", &ExtendButtonWidget::extendPanel);
        f("extendingPanel", &ExtendButtonWidget::extendingPanel);
        f("maxLevelReachedPanel", &ExtendButtonWidget::maxLevelReachedPanel);
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // The zone lives with its scene's zones, as long as the menu that shows it.
    void SetData(Brovan::Zones::BrovanZoneController& zone, IExtendButtonWidgetEventListener* listener);
    void Refresh();
    bool IsButtonInteractable() const { return interactable; }
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void RefreshState();
    void OnClick();

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    IExtendButtonWidgetEventListener* listener = nullptr;
    bool interactable = false;
    int clickListener = 0;
};

class IRoomDescriptionWidgetEventListener {
public:
    virtual ~IRoomDescriptionWidgetEventListener() = default;
    virtual void OnLevelUpRoom() = 0;
};

// A room at the top of its menu: its name, icon, description, level and figures, its next level for money and
// the first requirement it still misses, with the button that leads there.
class RoomDescriptionWidget : public Core::UI::BaseWidget,
                              public Platform::DI::IInjectable,
                              public IExtendButtonWidgetEventListener {
public:
    Platform::Engine::Ref<Platform::UI::Text> zoneTitle;
    Platform::Engine::Ref<Platform::UI::Image> zoneIcon;
    Platform::Engine::Ref<Platform::UI::Text> description;
    Platform::Engine::Ref<Platform::UI::Text> levelLabel;
    Platform::Engine::Ref<ExtendButtonWidget> extendButtonWidget;
    Platform::Engine::Ref<AlertMessageWidget> alertMessageWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> solveDependencyButton;
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> statLines;

    static void DescribeFields(Platform::Fields::Fields<RoomDescriptionWidget>& f) {
        f("zoneTitle", &RoomDescriptionWidget::zoneTitle);
        f("zoneIcon", &RoomDescriptionWidget::zoneIcon);
        f("description", &RoomDescriptionWidget::description);
        f("levelLabel", &RoomDescriptionWidget::levelLabel);
        f("extendButtonWidget", &RoomDescriptionWidget::extendButtonWidget).Required();
        f("alertMessageWidget", &RoomDescriptionWidget::alertMessageWidget);
        f("solveDependencyButton", &RoomDescriptionWidget::solveDependencyButton);
        f("statLines", &RoomDescriptionWidget::statLines);
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // The room and its staffed zones live with the scene's zones, as long as the menu that shows them.
    void SetData(Brovan::Zones::BrovanZoneController& zone,
                 std::vector<Zones::BrovanEmployeeZoneController*> employeesZoneControllers,
                 IRoomDescriptionWidgetEventListener* listener);
    void Refresh();
    const std::vector<Zones::BrovanEmployeeZoneController*>& EmployeesZones() const { return employeesZones; }

    void OnExtendButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    std::vector<Zones::BrovanEmployeeZoneController*> employeesZones;
    IRoomDescriptionWidgetEventListener* listener = nullptr;
    int solveListener = 0;
};

class IRoomAvailableExtensionWidgetEventListener {
public:
    virtual ~IRoomAvailableExtensionWidgetEventListener() = default;
    virtual void OnStartExtension() = 0;
};

// A room's next cubicle: how many of its child zones can be built now, and the first of them by id for its
// first level's price. Hidden while none can.
class RoomAvailableExtensionWidget : public Core::UI::BaseWidget, public IExtendButtonWidgetEventListener {
public:
    static constexpr const char* DESCRIPTION_KEY = "UI_ADDITIONAL_TABLES";

    Platform::Engine::Ref<Platform::UI::Text> extensionDescLabel;
    Platform::Engine::Ref<ExtendButtonWidget> extendButton;

    static void DescribeFields(Platform::Fields::Fields<RoomAvailableExtensionWidget>& f) {
        f("extensionDescLabel", &RoomAvailableExtensionWidget::extensionDescLabel);
        f("extendButton", &RoomAvailableExtensionWidget::extendButton).Required();
    }

    // The room lives with its scene's zones, as long as the menu that shows it.
    void SetData(Brovan::Zones::BrovanZoneController& zone, IRoomAvailableExtensionWidgetEventListener* listener);
    void Refresh();
    Brovan::Zones::BrovanZoneController* UnbuiltCubicle() const { return unbuiltCubicle; }

    // The room's direct children not built, buildable now and not under way: the first by row id, and how many.
    static std::vector<Brovan::Zones::BrovanZoneController*> UnbuiltCubicles(
        const Brovan::Zones::BrovanZoneController& room);

    void OnExtendButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    Brovan::Zones::BrovanZoneController* lawZone = nullptr;
    Brovan::Zones::BrovanZoneController* unbuiltCubicle = nullptr;
    IRoomAvailableExtensionWidgetEventListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
