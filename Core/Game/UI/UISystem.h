#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/Menu.h"
#include "Platform/Async/Task.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/RectTransform.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace Tamsel::Core::UI {

// The UI system: one main menu (the heads-up display, never stacked) and a stack of open menus. A push draws
// the menu above the one on top (the first at `_menusInitialSortOrder`), plays its show and gives it focus at
// the end; a pop plays the top's hide and gives the menu below focus again. While either plays, the input
// filter holds the lock name, so that nothing can be tapped and the back key waits. The back key goes to the
// top menu, or asks for the quit popup when none is open. A game's UI system fills in the hooks (the header,
// the camera, the quit popup, its own notch rule); everything else is this stack's.
class UISystem : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    int _menusInitialSortOrder = 100;
    // The whole UI, the area that holds the menus, and the top bar that holds the header. The notch rule
    // reads the UI container's size delta as its height: its anchors meet.
    Platform::Engine::Ref<Platform::UI::RectTransform> _uiContainer;
    Platform::Engine::Ref<Platform::UI::RectTransform> _menusContainer;
    Platform::Engine::Ref<Platform::UI::RectTransform> _topBarRect;
    Platform::Engine::Ref<Menu> _mainMenu;
    // The input filter; none (a test's) leaves taps unfiltered.
    Platform::Engine::Ref<FilteredInputModule> InputModule;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("_menusInitialSortOrder", &UISystem::_menusInitialSortOrder);
        f("_uiContainer", &UISystem::_uiContainer);
        f("_menusContainer", &UISystem::_menusContainer);
        f("_topBarRect", &UISystem::_topBarRect);
        f("_mainMenu", &UISystem::_mainMenu);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(FilteredInputModule* inputModule) { InputModule = inputModule; }

    // A new empty stack; the notch rule; InitializeInternal; the main menu initialised and hidden at once.
    void Initialize();
    // DisposeInternal, then the stack is emptied.
    void Dispose();
    // Each frame: the back key, then the main menu's and the top menu's ticks while they are visible (the
    // menus below the top are not ticked), then TickInternal.
    void Tick(float deltaTime);

    // The push and the pop as sequences (started at the next tween update unless placed in another). A push
    // of a menu already stacked or visible, or transitioning, and a pop of a menu not on top or transitioning,
    // give a sequence that only logs.
    Platform::Tween::Sequence ShowMenu(Menu& menu);
    Platform::Tween::Sequence HideMenu(Menu& menu);
    // The pop of the top menu; an empty sequence when the stack is empty.
    Platform::Tween::Sequence HideTopMostMenu();
    // Pops the top menu and completes once its sequence has played (checked every 100 ms of game time); at
    // once when the stack is empty.
    Platform::Async::Task<> HideTopMostMenuAsync();

    // Shows the main menu and gives it focus when its show ends, then calls onFinished; only calls it when the
    // main menu is visible already. onFinished may be empty.
    void ShowMainMenu(std::function<void()> onFinished = {});
    // The main menu loses focus at once, then hides; onFinished when the hide ends.
    void HideMainMenu(std::function<void()> onFinished = {});

    // What the stack does with a shown menu's close event: hides it when it is the top.
    void OnMenuCloseButtonClicked(Menu& menu);

    Menu* TopMostMenu() const;
    Menu* MainMenu() const { return _mainMenu.Get(); }
    // The stacked menus, the bottom first.
    std::vector<Menu*> MenusStack() const;
    bool IsInStack(const Menu& menu) const;

    // The screen's shape (Platform::Engine::Screen). A notched screen: the editor's tall screen, or a safe area
    // more than 5 % shorter than the screen.
    static bool HasNotch();
    static bool IsIphoneXResolution();
    // Logs the screen and its safe area; whether the safe area is more than 5 % shorter than the screen.
    static bool HasLargeSafeAreaAtTop();
    // The tall screen's ratio (width / height at most 0.4621), only while running in the editor.
    static bool IsEditorIphoneXResolution();
    static bool IsScreenIphoneXResolution();
    static float CalculateSafeResolutionVerticalDelta();
    static float CalculateSafeResolutionHorizontalDelta();
    // There is no editor here: a setting, off unless a front end says otherwise.
    static bool IsRunningInEditor();
    static void SetRunningInEditor(bool value);

protected:
    // The core notch rule: no offsets on a notched screen, else the header 80 and the menus 40 up.
    virtual void AdjustForNotch();
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void OnMenuShowStarted(Menu& /*menu*/) {}
    virtual void OnMenuShowFinished(Menu& /*menu*/) {}
    virtual void OnMenuHideStarted(Menu& /*menu*/) {}
    virtual void OnMenuHideFinished(Menu& /*menu*/) {}
    virtual void ShowCloseGamePopup() {}

    // The notch rule's placing: the top bar at the header offset, the menus container at the menus offset and
    // as tall as the header offset's y plus the UI container's height.
    void ApplyNotchOffsets(glm::vec2 headerOffset, glm::vec2 menusOffset);
    // A new sequence tied to this system.
    Platform::Tween::Sequence NewSequence() const;

private:
    struct StackEntry {
        Platform::Engine::Ref<Menu> menu;
        // The order the push gave it (its canvas takes it only when the push plays).
        int sortOrder = 0;
    };

    Platform::Tween::Sequence Refusal(std::string line, bool error) const;
    // Stacked menus that died with their scene leave the stack.
    void Prune();
    bool BackKeyAllowed() const;
    void LockInput();
    void UnlockInput();
    void ListenToClose(Menu& menu);
    void StopListeningToClose(Menu& menu);

    std::vector<StackEntry> _menusStack;
    std::vector<std::pair<Platform::Engine::Ref<Menu>, int>> closeListeners;
};

} // namespace Tamsel::Core::UI
