/*
 * Declares a menu page that shows one office through three widgets and is itself the listener for
 * two of them. SetData must supply the office before a Refresh has any effect. The four listener
 * events all lead to the same full Refresh, so a change reported by one widget also reaches the
 * others.
 */
#pragma once

#include "Game/UI/IZoneImprovementsListWidgetEventListener.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/UI/SubMenu.h"
#include "Game/UI/Widgets/Zones/RoomInfoWidgetSimplified.h"
#include "Game/UI/Widgets/Zones/ZoneImprovementsListWidget.h"
#include "Game/UI/Widgets/Zones/ZoneLevelWidget.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::Zones {
// A declaration is enough here, since the header only uses a pointer and a reference to the
// office.
class OfficeRoomController;
}

namespace Tamsel::Brovan::Game::UI {

// The office menu's office page: the room's information, its level and the current tier's improvements.
class OfficeSubMenu : public SubMenu,
                      public IZoneImprovementsListWidgetEventListener,
                      public IZoneLevelWidgetEventsListener {
public:
    Platform::Engine::Ref<RoomInfoWidgetSimplified> roomInfoWidget;
    Platform::Engine::Ref<ZoneLevelWidget> levelWidget;
    Platform::Engine::Ref<ZoneImprovementsListWidget> improvementsListWidget;

    static void DescribeFields(Platform::Fields::Fields<OfficeSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("roomInfoWidget", &OfficeSubMenu::roomInfoWidget).Required();
        f("levelWidget", &OfficeSubMenu::levelWidget).Required();
        f("improvementsListWidget", &OfficeSubMenu::improvementsListWidget).Required();
    }

    void Initialize() override;
    void Dispose() override;
    // Empty because the widgets report through the listener interfaces passed to them in SetData.
    void SubscribeToEvents() override {}
    void UnSubscribeToEvents() override {}
    void Tick(float deltaTime) override;

    void SetData(Zones::OfficeRoomController& officeRoom);
    void Refresh() override;

    void OnImproveLevelUp() override { Refresh(); }
    void OnRewardReceived() override { Refresh(); }
    void OnZoneLevelUp() override { Refresh(); }
    void OnAccelerateLevelUpZone() override { Refresh(); }

private:
    // Not owned: null until SetData and again after Dispose, and it must stay valid in between.
    Zones::OfficeRoomController* office = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
