#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Rooms/Staff/StaffRowPool.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::TimedJobs {
class TimedJobController;
}
namespace Tamsel::Brovan::Employees {
class EmployeeController;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// A room's next extension: its description, the next level's build time and price, or the build under way;
// hidden while the room cannot grow. What the extension is called is the subclass's.
class ExtensionWidget : public Core::UI::BaseWidget {
public:
    Platform::Engine::Ref<Platform::UI::Text> extensionTimeLabel;
    Platform::Engine::Ref<Platform::UI::Text> extensionDescLabel;
    Platform::Engine::Ref<BuyButton> buyButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> availableContent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> inProgressContent;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("extensionTimeLabel", &ExtensionWidget::extensionTimeLabel);
        f("extensionDescLabel", &ExtensionWidget::extensionDescLabel);
        f("buyButton", &ExtensionWidget::buyButton);
        f("availableContent", &ExtensionWidget::availableContent);
        f("inProgressContent", &ExtensionWidget::inProgressContent);
    }

    void SetData(Brovan::Zones::BrovanZoneController* zone);
    void Refresh();

protected:
    virtual std::string Description() const = 0;
    virtual Platform::Tween::Sequence CreateAnimation() { return {}; }
    virtual void OnBuyButtonClick() {}

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

    Brovan::Zones::BrovanZoneController* lawZone = nullptr;

private:
    int buyListener = 0;
};

// A row of a staffed room: its number, the worker's portrait, and the investigation it runs with its progress and
// time left, or that it runs none. What it runs, who works it and the portraits' prefix are the subclass's. Its
// parts are found by name below it ("numberLabel", "progressSlider", "timeLabel", "portraitImage",
// "investigatingElements", "unoccupiedElements"), so that a pool's copies find their own.
class EmployeeInfoWidgetBase : public Core::UI::BaseWidget {
public:
    void SetData(Brovan::Zones::BrovanZoneController& zone, int index);
    void Refresh();
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }
    // The running job's time left, whole seconds rounded up, as the row writes it.
    static std::string TimeLeftText(float duration, float elapsed);

protected:
    EmployeeInfoWidgetBase() = default;
    EmployeeInfoWidgetBase(const EmployeeInfoWidgetBase& other) : Core::UI::BaseWidget(other) {}

    virtual const TimedJobs::TimedJobController* Investigation() const = 0;
    virtual const Brovan::Employees::EmployeeController* Employee() const = 0;
    virtual std::string SpritePrefix() const = 0;
    virtual void SetDataInternal() = 0;

    void InitializeInternal() override;
    void DisposeInternal() override { zone = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

    Brovan::Zones::BrovanZoneController* zone = nullptr;

private:
    template <class T>
    T* Part(std::string_view name) const;
    bool InvestigatingShown() const;
};

// A staffed room's menu: a row per zone the subclass lists, numbered from 1, and the build tab of the room's
// first cubicle not built yet. No menu of the game derives from it.
class EmployeeRoomMenu : public BrovanMenu {
public:
    static constexpr int POOL_SIZE = StaffRowPool<EmployeeInfoWidgetBase>::POOL_SIZE;

    Platform::Engine::Ref<Platform::UI::Text> timeLeftLabel;
    Platform::Engine::Ref<ExtensionWidget> extensionWidget;
    Platform::Engine::Ref<BuyButton> buildButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> buildTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> buildElements;
    Platform::Engine::Ref<Platform::Engine::SceneObject> buildingElements;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    Platform::Engine::Ref<Platform::Engine::SceneObject> container;
    Platform::Engine::Ref<EmployeeInfoWidgetBase> rowTemplate;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        BrovanMenu::DescribeFields(f);
        f("timeLeftLabel", &EmployeeRoomMenu::timeLeftLabel);
        f("extensionWidget", &EmployeeRoomMenu::extensionWidget);
        f("buildButton", &EmployeeRoomMenu::buildButton);
        f("buildTab", &EmployeeRoomMenu::buildTab);
        f("buildElements", &EmployeeRoomMenu::buildElements);
        f("buildingElements", &EmployeeRoomMenu::buildingElements);
        f("scrollRect", &EmployeeRoomMenu::scrollRect);
        f("container", &EmployeeRoomMenu::container).Required();
        f("rowTemplate", &EmployeeRoomMenu::rowTemplate).Required();
    }

    void Inject(Platform::DI::DiContainer& c) override;
    void SetData(Brovan::Zones::BrovanZoneController& zoneController);
    void Refresh();

    // Whether the room has a cubicle not built that can be built now.
    bool CanBuildCubicle() const;
    Brovan::Zones::BrovanZoneController* UnbuiltCubicle() const { return unbuiltCubicle; }
    const std::vector<Platform::Engine::Ref<EmployeeInfoWidgetBase>>& Rows() const { return rows.Rows(); }

protected:
    virtual void RefreshInternal() {}
    virtual std::vector<Brovan::Zones::BrovanZoneController*> GetZonesToSpawn() const = 0;
    virtual void OnBuildButtonClickInternal(Brovan::Zones::BrovanZoneController& cubicle) = 0;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

    Brovan::Zones::BrovanZoneController* brovanZoneController = nullptr;

private:
    void RefreshBuildTab();
    bool CubicleBuilding() const;

    Platform::DI::DiContainer* injector = nullptr;
    StaffRowPool<EmployeeInfoWidgetBase> rows;
    Brovan::Zones::BrovanZoneController* unbuiltCubicle = nullptr;
    int buildListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
