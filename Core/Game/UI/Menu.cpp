/*
 * Runs the life cycle shared by the screens: set-up, focus, ticking, showing and hiding.
 * Initialize comes first, since it finds the canvas group that the transitions switch. Show and
 * Hide check the state at the call, then wrap the subclass's sequence between two callbacks that
 * change the flags and run the Pre and Post hooks. Focus decides when the close button is listened
 * to, and visibility decides whether Tick does anything.
 */
#include "Core/Game/UI/Menu.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/ParticleSystemRenderer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Core::UI {

using Platform::Engine::Log;
using Platform::Tween::Sequence;

Platform::UI::CanvasGroup* Menu::canvasGroup() const { return _canvasGroup.Get(); }
Platform::UI::Canvas* Menu::canvas() const { return _canvas.Get(); }

void Menu::ChangeSortOrder(const std::string& layerName, int order) {
    // Falls back to a lookup so that sorting also works before Initialize has stored the canvas.
    Platform::UI::Canvas* own = _canvas ? _canvas.Get() : gameObject().GetComponent<Platform::UI::Canvas>();
    if (!own) {
        Log::Warning("#UI# Element " + name() + " has no canvas to sort");
        return;
    }
    // Read before it is overwritten, because the offsets below are measured from it. Moving a menu
    // from 10 to 50 takes a nested canvas at 12 to 50 + 12 - 10 = 52.
    const int old = own->sortingOrder;
    own->overrideSorting = true;
    own->sortingLayerName = layerName;
    own->sortingOrder = order;
    for (Platform::Engine::ParticleSystemRenderer* renderer :
         gameObject().GetComponentsInChildren<Platform::Engine::ParticleSystemRenderer>(true))
        renderer->sortingOrder = order + renderer->sortingOrder - old;
    for (Platform::UI::Canvas* nested : gameObject().GetComponentsInChildren<Platform::UI::Canvas>(true))
        if (nested != own) nested->sortingOrder = order + nested->sortingOrder - old;
}

int Menu::SortingOrder() const {
    const Platform::UI::Canvas* own = _canvas ? _canvas.Get() : gameObject().GetComponent<Platform::UI::Canvas>();
    return own ? own->sortingOrder : 0;
}

void Menu::Initialize() {
    if (_isInitialized) return;
    _canvas = gameObject().GetComponent<Platform::UI::Canvas>();
    Platform::UI::CanvasGroup* group = gameObject().GetComponent<Platform::UI::CanvasGroup>();
    _canvasGroup = group ? group : &gameObject().AddComponent<Platform::UI::CanvasGroup>();
    InitializeInternal();
    // Set after InitializeInternal, so the hook can't rely on IsVisible yet. A menu whose object
    // starts active counts as visible, and Show is refused until it has been hidden.
    _isVisible = gameObject().activeInHierarchy();
    _isInitialized = true;
}

void Menu::Dispose() {
    // Unsubscribes first, while whatever DisposeInternal releases still exists. Clearing the flag
    // afterwards lets the menu be initialised again.
    UnSubscribeToEvents();
    DisposeInternal();
    _isInitialized = false;
}

void Menu::SubscribeToEvents() {
    // Subscribing twice replaces the old listener, so one tap on the close button is not handled
    // twice.
    if (_isSubscribedToEvents) UnSubscribeToEvents();
    if (Platform::UI::Button* button = closeButton.Get())
        closeListener = button->onClick.AddListener([this] { OnCloseButtonClicked(); });
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void Menu::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    if (Platform::UI::Button* button = closeButton.Get()) button->onClick.RemoveListener(closeListener);
    closeListener = 0;
    _isSubscribedToEvents = false;
}

void Menu::GainFocus() {
    _hasFocus = true;
    SubscribeToEvents();
    GainFocusInternal();
}

void Menu::LoseFocus() {
    _hasFocus = false;
    UnSubscribeToEvents();
    LoseFocusInternal();
}

void Menu::Tick(float deltaTime) {
    // The flag turns true at the end of a show and false at the end of a hide, so a menu is not
    // ticked while it first appears but still is while it fades out.
    if (!_isVisible) return;
    _visibleElapsedTime += deltaTime;
    TickInternal(deltaTime);
}

void Menu::OnAndroidBackButtonClicked() {
    // Goes through the button's event so that its other listeners run too. The menu's own handler
    // is reached this way only while it is subscribed.
    if (Platform::UI::Button* button = closeButton.Get())
        button->onClick.Invoke();
    else
        OnCloseButtonClicked();
}

void Menu::OnCloseButtonClicked() { onCloseButtonClicked.Invoke(*this); }

Sequence Menu::NewSequence() const {
    Sequence sequence = Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    return sequence;
}

// Returns a playable sequence even for a refusal, so a caller can use the result the same way in
// both cases. The text is built now and copied into the callback.
Sequence Menu::Refused(const char* operation, const char* state) const {
    const std::string line = "#UI# Element " + name() + " is " + state + ". " + operation + " operation ignored.";
    Sequence sequence = NewSequence();
    sequence.AppendCallback([line] { Log::Warning(line); });
    return sequence;
}

Sequence Menu::Show() {
    if (_isTransitioning) return Refused("Show", "transitioning");
    if (_isVisible) return Refused("Show", "already visible");
    Sequence sequence = NewSequence();
    sequence
        .AppendCallback([this] {
            // Runs when the sequence plays, whereas ShowInternal below is called while it is being
            // built, before PreShow. An override therefore has to put its changes into callbacks
            // or tweens.
            Log::Info("#UI# Trying to show element " + name());
            PreShow();
            _isTransitioning = true;
            if (Platform::UI::CanvasGroup* group = canvasGroup()) {
                group->interactable = false;
                // Takes touches during the animation, so they don't fall through to what lies
                // behind, while interactable keeps the menu's own controls off.
                group->blocksRaycasts = true;
            }
        })
        .Append(ShowInternal())
        .AppendCallback([this] {
            Log::Info("#UI# Element " + name() + " finished showing.");
            // The flags are settled before PostShow and onShow, so a handler that calls Hide from
            // there is not refused.
            _isVisible = true;
            _isTransitioning = false;
            if (Platform::UI::CanvasGroup* group = canvasGroup()) group->interactable = true;
            _visibleElapsedTime = 0.0f;
            PostShow();
            onShow.Invoke(*this);
        });
    return sequence;
}

Sequence Menu::Hide() {
    if (_isTransitioning) return Refused("Hide", "transitioning");
    if (!_isVisible) return Refused("Hide", "already hidden");
    Sequence sequence = NewSequence();
    sequence
        .AppendCallback([this] {
            Log::Info("#UI# Trying to hide element " + name());
            PreHide();
            _isTransitioning = true;
            if (Platform::UI::CanvasGroup* group = canvasGroup()) group->interactable = false;
        })
        .Append(HideInternal())
        .AppendCallback([this] {
            Log::Info("#UI# Element " + name() + " finished hidding.");
            _isVisible = false;
            _isTransitioning = false;
            if (Platform::UI::CanvasGroup* group = canvasGroup()) {
                // Interactable is restored for the next use; it is blocksRaycasts that lets
                // touches pass through the hidden menu.
                group->interactable = true;
                group->blocksRaycasts = false;
            }
            PostHide();
            onHide.Invoke(*this);
        });
    return sequence;
}

// Makes no state check and leaves the canvas group to the subclass. Clearing the transition flag
// means a later Hide is accepted.
void Menu::ShowInstantly() {
    PreShow();
    _isVisible = true;
    _isTransitioning = false;
    ShowInstantlyInternal();
    PostShow();
}

void Menu::HideInstantly() {
    // PreHide still sees the menu as visible, while the hooks after it see it hidden.
    PreHide();
    _isVisible = false;
    _isTransitioning = false;
    HideInstantlyInternal();
    PostHide();
}

} // namespace Tamsel::Core::UI
