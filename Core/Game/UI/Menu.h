#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/UIEvent.h"
#include "Platform/UI/Button.h"

#include <string>

namespace Platform::UI {
class Canvas;
class CanvasGroup;
} // namespace Platform::UI

namespace Tamsel::Core::UI {

// A screen of the game: a scene object with its own canvas (its drawing order) and canvas group, shown and
// hidden with an animation, given focus while it is the one the player acts on, ticked while visible. A
// subclass supplies its animated show and hide (sequences) and its instant forms. The UI system (UISystem)
// stacks menus, sorts them and gives them focus; popups outside the stack are shown on their own.
class Menu : public Platform::Engine::Component, public Platform::IDisposable {
public:
    using MenuEvent = Platform::UI::UIEvent<Menu&>;

    MenuEvent onShow;
    MenuEvent onHide;
    MenuEvent onCloseButtonClicked;
    Platform::Engine::Ref<Platform::UI::Button> closeButton;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("closeButton", &Menu::closeButton);
    }

    // Once (later calls do nothing): takes the canvas and the canvas group (adding a group when the object has
    // none), InitializeInternal, and is visible when its object is active in the hierarchy.
    void Initialize();
    void Dispose() override;

    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void GainFocus();
    void LoseFocus();
    // While visible: counts the time shown, then TickInternal.
    void Tick(float deltaTime);

    virtual void OnAndroidBackButtonClicked();
    virtual void OnCloseButtonClicked();

    // The animated show and hide, as a sequence that starts at the next tween update. The checks are made
    // now, the changes when it plays: a menu that is transitioning, or already visible (hidden), gets a
    // sequence that only logs the warning.
    Platform::Tween::Sequence Show();
    Platform::Tween::Sequence Hide();
    // Neither raises onShow or onHide.
    void ShowInstantly();
    void HideInstantly();

    // The canvas takes over its own sorting with that layer and order; every canvas and particle renderer below
    // the menu (inactive ones too) moves by as much, so that nested layers keep their offsets.
    void ChangeSortOrder(const std::string& layerName, int order);
    // The canvas's sorting order (0 without a canvas).
    int SortingOrder() const;

    bool IsInitialized() const { return _isInitialized; }
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }
    bool IsVisible() const { return _isVisible; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool HasFocus() const { return _hasFocus; }
    float VisibleElapsedTime() const { return _visibleElapsedTime; }

    Platform::UI::CanvasGroup* canvasGroup() const;
    Platform::UI::Canvas* canvas() const;

protected:
    Menu() = default;

    // The set-up and subscription hooks do nothing unless a menu needs them.
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual Platform::Tween::Sequence ShowInternal() = 0;
    virtual Platform::Tween::Sequence HideInternal() = 0;
    virtual void ShowInstantlyInternal() = 0;
    virtual void HideInstantlyInternal() = 0;
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void TickInternal(float) {}
    virtual void GainFocusInternal() {}
    virtual void LoseFocusInternal() {}

    // A new sequence tied to this menu.
    Platform::Tween::Sequence NewSequence() const;

private:
    Platform::Tween::Sequence Refused(const char* operation, const char* state) const;

    Platform::Engine::Ref<Platform::UI::Canvas> _canvas;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    bool _isInitialized = false;
    bool _isSubscribedToEvents = false;
    bool _isVisible = false;
    bool _isTransitioning = false;
    bool _hasFocus = false;
    float _visibleElapsedTime = 0.0f;
    int closeListener = 0;
};

} // namespace Tamsel::Core::UI
