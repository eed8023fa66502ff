/*
 * Keeps a room and draws it in two separate steps: SetData only stores the room, and Refresh shows
 * it, so a caller that changes the room must call both. The container given by Inject is kept for
 * the adapter lookup made at each refresh.
 */
#pragma once

#include "Core/Game/UI/BaseWidget.h"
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

namespace Tamsel::Brovan::Game::UI {

// A room's icon, name and figures at the top of its menu.
class RoomInfoWidgetSimplified : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> statLines;

    // No part is marked Required, and Refresh skips an icon or name label that is not set.
    static void DescribeFields(Platform::Fields::Fields<RoomInfoWidgetSimplified>& f) {
        f("icon", &RoomInfoWidgetSimplified::icon);
        f("nameLabel", &RoomInfoWidgetSimplified::nameLabel);
        f("statLines", &RoomInfoWidgetSimplified::statLines);
    }

    // Only the address is kept, so the container must live as long as the widget is refreshed.
    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    // The room lives with its scene's zones, as long as the menu that shows it.
    void SetData(Brovan::Zones::BrovanZoneController& zone) { shown = &zone; }
    void Refresh();
    Brovan::Zones::BrovanZoneController* Zone() const { return shown; }

protected:
    void InitializeInternal() override {}
    // Without a room, a later Refresh returns at once instead of reading one that may be gone.
    void DisposeInternal() override { shown = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* shown = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
