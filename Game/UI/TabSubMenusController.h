#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/Buttons/BrovanTabButtonsGroup.h"
#include "Game/UI/SubMenu.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"

#include <vector>

namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}

namespace Tamsel::Brovan::Game::UI {

// The tab bar that switches the pages of one menu: page i belongs to tab i. A tap hides the current page, shows
// the new one and then reports the selection ("UI/SUBMENU_SELECTED/{index}"); a tap during a switch completes
// that switch first.
class TabSubMenusController : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<BrovanTabButtonsGroup> tabButtonsGroup;
    std::vector<Platform::Engine::Ref<SubMenu>> subMenus;

    static void DescribeFields(Platform::Fields::Fields<TabSubMenusController>& f) {
        f("tabButtonsGroup", &TabSubMenusController::tabButtonsGroup).Required();
        f("subMenus", &TabSubMenusController::subMenus);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Events::IGameplayEventsListener* listener) { gameplayEventsListener = listener; }

    // The current page becomes that one and its tab is selected at once; with setVisual that page shows and
    // every other hides. An index outside the pages logs and changes nothing.
    void SetCurrentSubMenu(int index, bool setVisual);
    void OnSubMenuSelected(int index);

    SubMenu* CurrentSubMenu() const { return currentSubMenu.Get(); }
    int CurrentIndex() const;
    BrovanTabButtonsGroup* TabButtonsGroup() const { return tabButtonsGroup.Get(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    Platform::DI::DiContainer* container = nullptr;
    Events::IGameplayEventsListener* gameplayEventsListener = nullptr;
    Platform::Engine::Ref<SubMenu> currentSubMenu;
    Platform::Tween::Sequence sequence;
    int selectionListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
