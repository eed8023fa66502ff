/*
 * Keeps one page of a tabbed menu current, passing setup and disposal to every page but ticks only
 * to the current one. A tab tap arrives through the group's onTabSelected and becomes one
 * sequence: the current page hides, the new one shows, and the last callback moves currentSubMenu
 * and tells the gameplay listener. SetCurrentSubMenu changes the page directly and does not itself
 * report to that listener.
 */
#include "Game/UI/TabSubMenusController.h"

#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// Looked up at the first selection: the listener is made with systems bound after the scene's menus.
void TabSubMenusController::Inject(Platform::DI::DiContainer& container) { this->container = &container; }

void TabSubMenusController::InitializeInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->Initialize();
    for (const Platform::Engine::Ref<SubMenu>& page : subMenus)
        if (SubMenu* subMenu = page.Get()) subMenu->Initialize();
    // Page 0 becomes current without any page being shown or hidden; with no pages this only logs.
    SetCurrentSubMenu(0, false);
}

void TabSubMenusController::DisposeInternal() {
    sequence.Kill();
    for (const Platform::Engine::Ref<SubMenu>& page : subMenus)
        if (SubMenu* subMenu = page.Get()) subMenu->Dispose();
}

void TabSubMenusController::SubscribeToEventsInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get())
        selectionListener = group->onTabSelected.AddListener([this](int index) { OnSubMenuSelected(index); });
}

void TabSubMenusController::UnSubscribeToEventsInternal() {
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->onTabSelected.RemoveListener(selectionListener);
    selectionListener = 0;
}

void TabSubMenusController::TickInternal(float deltaTime) {
    if (SubMenu* page = currentSubMenu.Get()) page->Tick(deltaTime);
}

// Empty entries are skipped, so an unset current page gives -1 instead of matching an empty slot.
int TabSubMenusController::CurrentIndex() const {
    for (std::size_t i = 0; i < subMenus.size(); ++i)
        if (subMenus[i].Get() && subMenus[i].Get() == currentSubMenu.Get()) return static_cast<int>(i);
    return -1;
}

void TabSubMenusController::SetCurrentSubMenu(int index, bool setVisual) {
    if (index < 0 || index >= static_cast<int>(subMenus.size()) || !subMenus[index].Get()) {
        Platform::Engine::Log::Error("#UI# " + name() + " has no page " + std::to_string(index));
        return;
    }
    currentSubMenu = subMenus[index];
    if (BrovanTabButtonsGroup* group = tabButtonsGroup.Get()) group->SelectInstantly(index);
    if (!setVisual) return;
    // These sequences play on their own and are not kept in the member sequence.
    for (std::size_t i = 0; i < subMenus.size(); ++i)
        if (SubMenu* page = subMenus[i].Get()) static_cast<int>(i) == index ? page->Show() : page->Hide();
}

void TabSubMenusController::OnSubMenuSelected(int index) {
    if (index < 0 || index >= static_cast<int>(subMenus.size()) || !subMenus[index].Get()) return;
    // Completing the earlier switch runs its last callback, so currentSubMenu is up to date before
    // it is read below. With page 0 current, a tap on 1 and then on 2 hides page 1, not page 0.
    if (sequence.IsActive()) sequence.Complete(true);
    sequence = Platform::Tween::Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    if (SubMenu* current = currentSubMenu.Get()) sequence.Append(current->Hide());
    const Platform::Engine::Ref<SubMenu> next = subMenus[index];
    sequence.Append(next->Show());
    sequence.AppendCallback([this, next, index] {
        // Until this callback the old page stays current and keeps getting the ticks.
        currentSubMenu = next;
        if (!gameplayEventsListener && container)
            gameplayEventsListener = container->TryResolve<Events::IGameplayEventsListener>();
        if (gameplayEventsListener) gameplayEventsListener->OnSubMenuSelected(index);
    });
}

} // namespace Tamsel::Brovan::Game::UI
