#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {
class BrovanEmployeeZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// A zone worked by one employee: the worker's name and portrait, or that nobody works there, and the zone's
// figures. The worker is read from the zone at each refresh: one fired under the menu is never shown. A pool's
// copy (a row variant) finds its own parts again when it is given a zone.
class EmployeeZoneInfoWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr const char* NO_EMPLOYEE_KEY = "UI_NO_EMPLOYEE_ASSIGNED";
    static constexpr const char* NO_EMPLOYEE_PORTRAIT = "portrait_locked";

    Platform::Engine::Ref<Platform::UI::Image> portraitImage;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> zoneNameLabel;
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> statLines;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("portraitImage", &EmployeeZoneInfoWidget::portraitImage);
        f("nameLabel", &EmployeeZoneInfoWidget::nameLabel);
        f("zoneNameLabel", &EmployeeZoneInfoWidget::zoneNameLabel);
        f("statLines", &EmployeeZoneInfoWidget::statLines);
    }

    EmployeeZoneInfoWidget() = default;

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    void SetData(Zones::BrovanEmployeeZoneController& zone);
    void Refresh();
    Zones::BrovanEmployeeZoneController* Zone() const { return shown; }

protected:
    EmployeeZoneInfoWidget(const EmployeeZoneInfoWidget& other);

    void InitializeInternal() override {}
    void DisposeInternal() override { shown = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

    Platform::DI::DiContainer* container = nullptr;

private:
    Zones::BrovanEmployeeZoneController* shown = nullptr;
    Platform::Engine::CopiedRef<Platform::UI::Image> portraitInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, zoneNameInCopy;
    Platform::Engine::CopiedRefs<Platform::UI::Text> statLinesInCopy;
};

} // namespace Tamsel::Brovan::Game::UI
