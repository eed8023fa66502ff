/*
 * Two templates that pair a zone's menu with the controller that opens it. The opener registered
 * for a row receives a zone pointer, casts it to the controller's zone type, stores it and passes
 * it to the menu's SetZone before the base class shows the menu. SetZone binds the three widgets
 * and names the menu itself as listener of the level and improvements widgets, so their events
 * come back as a Refresh. The row's refresh callback leads to the same Refresh, but only while the
 * menu is visible.
 */
#pragma once

#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/IZoneImprovementsListWidgetEventListener.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Game/UI/Widgets/Zones/ZoneImprovementsListWidget.h"
#include "Game/UI/Widgets/Zones/ZoneLevelWidget.h"
#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

// The menu of one working zone: its information widget at the top (the one difference between the kinds), its
// level and its current tier's improvements. Whatever changes in it, or a build or requirement elsewhere,
// refreshes the three widgets in that order.
template <class TZone, class TInfo>
class ZoneWorkMenu : public BrovanSkillZoneMenu<TZone>,
                     public IZoneLevelWidgetEventsListener,
                     public IZoneImprovementsListWidgetEventListener,
                     public IRequirementDependencyResolveEventListener {
public:
    // Each use of the three references goes through Get() with a null check, so one that resolves
    // to nothing skips its own widget and leaves the others working.
    Platform::Engine::Ref<TInfo> infoWidget;
    Platform::Engine::Ref<ZoneLevelWidget> levelWidget;
    Platform::Engine::Ref<ZoneImprovementsListWidget> improvementsListWidget;

    // The information widget goes by its kind's field name.
    template <class C>
    static void DescribeWorkFields(Platform::Fields::Fields<C>& f, const char* infoField) {
        BrovanSkillZoneMenu<TZone>::DescribeFields(f);
        f(infoField, &ZoneWorkMenu::infoWidget).Required();
        f("levelWidget", &ZoneWorkMenu::levelWidget).Required();
        f("improvementsListWidget", &ZoneWorkMenu::improvementsListWidget).Required();
    }

    // The zone lives with its scene's zones, as long as the menu that shows it.
    void SetZone(TZone& zone) {
        // The base takes the zone first, because the Refresh at the end returns early while _zone
        // is null.
        BrovanSkillZoneMenu<TZone>::SetZone(zone);
        // One lookup serves both widgets below, so the level and the improvements work on the same
        // sub-controller.
        auto* improvements = Improvements::BrovanZoneImprovementSubController::Of(zone);
        if (TInfo* info = infoWidget.Get()) info->SetData(zone);
        if (ZoneLevelWidget* level = levelWidget.Get()) level->SetData(zone, improvements, this);
        if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->SetData(zone, improvements, this);
        Refresh();
    }

    void Refresh() {
        // DisposeInternal clears the zone, so an event that arrives afterwards stops here and does
        // not reach the disposed widgets.
        if (!this->_zone) return;
        if (TInfo* info = infoWidget.Get()) info->Refresh();
        if (ZoneLevelWidget* level = levelWidget.Get()) level->Refresh();
        if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Refresh();
    }

    // The events carry no detail of what changed, so each handler falls back on the full refresh.
    void OnZoneLevelUp() override { Refresh(); }
    void OnAccelerateLevelUpZone() override { Refresh(); }
    void OnImproveLevelUp() override { Refresh(); }
    void OnRewardReceived() override { Refresh(); }
    void OnRequirementFinish() override { Refresh(); }

protected:
    ZoneWorkMenu() = default;

    void InitializeInternal() override {
        BrovanSkillZoneMenu<TZone>::InitializeInternal();
        if (TInfo* info = infoWidget.Get()) info->Initialize();
        if (ZoneLevelWidget* level = levelWidget.Get()) level->Initialize();
        if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Initialize();
    }

    // The widgets go before the base, the opposite of InitializeInternal, and the zone is cleared
    // in between.
    void DisposeInternal() override {
        if (TInfo* info = infoWidget.Get()) info->Dispose();
        if (ZoneLevelWidget* level = levelWidget.Get()) level->Dispose();
        if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Dispose();
        this->_zone = nullptr;
        BrovanSkillZoneMenu<TZone>::DisposeInternal();
    }

    // Only the level and improvements widgets are given the frame time; the information widget
    // gets just SetData and Refresh after its initialisation.
    void TickInternal(float deltaTime) override {
        BrovanSkillZoneMenu<TZone>::TickInternal(deltaTime);
        if (ZoneLevelWidget* level = levelWidget.Get()) level->Tick(deltaTime);
        if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Tick(deltaTime);
    }
};

// The one controller of a working zone's menu: it remembers the zone last shown, opens for the zones' rows of
// its kind and refreshes with their builds.
template <class TMenu, class TZone, Zones::IZoneMenus::eRoomMenu Row>
class ZoneWorkMenuController : public MenuController<TMenu> {
public:
    void Inject(Platform::DI::DiContainer& c) override {
        MenuController<TMenu>::Inject(c);
        // Kept because the zone menus are looked up later, in InitializeInternal.
        container = &c;
    }

    // The menu has the zone's data before the base shows it, so it does not open on the previous
    // zone.
    void ShowMenu(TZone& zone) {
        shown = &zone;
        if (this->menu) this->menu->SetZone(zone);
        MenuController<TMenu>::ShowMenu();
    }
    // A hidden menu is left as it was; SetZone refreshes it on the next opening.
    void TryRefresh() {
        if (this->menu && this->menu->IsVisible()) this->menu->Refresh();
    }
    // Null before the first ShowMenu and after DisposeInternal; hiding the menu does not clear it.
    TZone* Zone() const { return shown; }

protected:
    void InitializeInternal() override {
        auto* zoneMenus = container ? container->TryResolve<BrovanZoneMenus>() : nullptr;
        if (!zoneMenus) return;
        // The opener stays registered after this controller is disposed. The weak pointer tells
        // whether the controller's alive token is still held, and the captured this is used only
        // if it is.
        zoneMenus->SetOpener(Row, [this, alive = std::weak_ptr<bool>(this->alive)](auto* zone) {
            if (alive.expired()) return;
            // A null zone or one of another type casts to null and opens nothing.
            if (auto* found = dynamic_cast<TZone*>(zone)) ShowMenu(*found);
        });
        zoneMenus->SetRefresh(Row, [this, alive = std::weak_ptr<bool>(this->alive)] {
            if (!alive.expired()) TryRefresh();
        });
    }
    void DisposeInternal() override { shown = nullptr; }

private:
    Platform::DI::DiContainer* container = nullptr;
    TZone* shown = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
