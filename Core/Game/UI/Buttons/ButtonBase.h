#pragma once

#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/IBeginDragHandler.h"
#include "Platform/Engine/IDragHandler.h"
#include "Platform/Engine/IEndDragHandler.h"
#include "Platform/Engine/IPointerDownHandler.h"
#include "Platform/Engine/IPointerEnterHandler.h"
#include "Platform/Engine/IPointerExitHandler.h"
#include "Platform/Engine/IPointerUpHandler.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/IInteractable.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UIEvent.h"

#include <glm/vec2.hpp>

#include <string>

namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Core::UI {

class IButtonShouldSendEventsService;

// The game's pointer button. A press shrinks it and darkens its background; the release brings both back
// (raising onClickReleased once the colour is back) and clicks when it is interactable, the pointer is still
// on it and no drag has begun: the click plays its effect and sound and raises onClick. Inside a scroll view
// a press that moves half an inch (or leaves the button) turns into a scroll: the press is released without
// a click and the drag goes on to the scroll view, unless the should-send-events service says no. Its
// interactable switch is its own (the canvas groups above do not stop it), and shows with a sprite or a
// colour when it is set to.
class ButtonBase : public Platform::Engine::ClonableComponent<ButtonBase>,
                   public Platform::Engine::IPointerDownHandler,
                   public Platform::Engine::IPointerUpHandler,
                   public Platform::Engine::IPointerEnterHandler,
                   public Platform::Engine::IPointerExitHandler,
                   public Platform::Engine::IDragHandler,
                   public Platform::Engine::IBeginDragHandler,
                   public Platform::Engine::IEndDragHandler,
                   public Platform::UI::IInteractable,
                   public Platform::DI::IInjectable {
public:
    // How far a press travels before it turns into a scroll, in inches of the screen.
    static constexpr float INCH_THRESHOLD = 0.5f;
    static constexpr float COLOR_FADE_DURATION = 0.1f;
    // The press and release looks.
    static constexpr float CLICK_ANIMATION_SECONDS = 0.2f;
    static constexpr const char* CLICK_SOUND = "ui_button_click";

    Platform::Engine::Ref<Platform::UI::Image> _background;
    // Kept for the editor; the button's own switch is Interactable.
    bool _interactable = true;
    bool _changeSprite = false;
    std::string _enabledSprite;
    std::string _disabledSprite;
    bool _changeColor = false;
    Platform::Engine::Color32 _enabledColor{255, 255, 255, 255};
    Platform::Engine::Color32 _disabledColor{255, 255, 255, 255};
    // Read by derived buttons.
    bool _animateOnClick = true;
    Platform::Engine::Ref<Platform::Engine::ParticleSystem> _onClickedFx;
    bool _useCustomSound = false;
    std::string _soundName;

    Platform::UI::UIEvent<> onClick;
    Platform::UI::UIEvent<> onClickReleased;

    Audio::ISoundService* soundService = nullptr;
    IButtonShouldSendEventsService* _shouldSendEventsService = nullptr;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("_background", &ButtonBase::_background);
        f("_interactable", &ButtonBase::_interactable);
        f("_changeSprite", &ButtonBase::_changeSprite);
        f("_enabledSprite", &ButtonBase::_enabledSprite);
        f("_disabledSprite", &ButtonBase::_disabledSprite);
        f("_changeColor", &ButtonBase::_changeColor);
        f("_enabledColor", &ButtonBase::_enabledColor);
        f("_disabledColor", &ButtonBase::_disabledColor);
        f("_animateOnClick", &ButtonBase::_animateOnClick);
        f("_onClickedFx", &ButtonBase::_onClickedFx);
        f("_useCustomSound", &ButtonBase::_useCustomSound);
        f("_soundName", &ButtonBase::_soundName);
    }

    ButtonBase() = default;
    // A copy has its settings, not its listeners, press or tweens.
    ButtonBase(const ButtonBase& other);

    // The sound service and the should-send-events service, when bound.
    void Inject(Platform::DI::DiContainer& container) override;

    // The background's colour becomes the rest colour; the scroll view's axes are copied; interactable, with
    // its look; no drag, no travel; InitializeInternal.
    void Initialize();
    // Forgets the canvas group and the scroll view above it; DisposeInternal.
    void Dispose();

    bool Interactable() const { return _isInteractable; }
    // Stores the switch, then shows it (OnInteractableSet).
    void SetInteractable(bool value);
    bool IsInteractable() const override { return _isInteractable; }
    // The canvas group above the button lets it act (true without one).
    bool IsParentCanvasInteractable() const;

    // The click's effect and sound ("ui_button_click", or the custom one).
    void ShowClickFxFeedback();
    // The colour becomes the rest colour, and the background tweens to it.
    void SetColorBackground(Platform::Engine::Color32 color);
    // The background tweens to the colour in 0.1 s (out-quad), in place of the colour tween running.
    void ChangeBackgroundColor(Platform::Engine::Color32 color);

    // Engine time of the last click, in seconds.
    double TimeLastClick = 0.0;
    bool IsPressedDown = false;
    bool IsPointerInside = false;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> ParentCanvas;
    Platform::Engine::Ref<Platform::UI::ScrollRect> ParentScroll;
    bool IsHorizontalScroll = false;
    bool IsVerticalScroll = false;

    void OnPointerDown(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerExit(Platform::Engine::PointerEventData& eventData) override;
    // Only inside a scroll view: the travel until it turns into a scroll, then the scroll's.
    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

protected:
    // Finds the canvas group and the scroll view above it; a disabled button lets go of its press.
    void OnEnable() override;
    void OnDisable() override;
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void StartDrag(Platform::Engine::PointerEventData& eventData);
    virtual void StartClick();
    virtual void ReleaseClick();
    virtual void ShowClickDownAnimation(float duration);
    virtual void ShowClickReleasedAnimation(float duration);
    virtual void ShowClickAnimation();
    virtual void OnClickDetected();
    virtual void OnInteractableSet();

    // Engine time now (game seconds since the start).
    double Now() const;
    bool ShouldSendEvents() const;
    // Stops the tweens of the button's transform (its scale).
    void KillTransformTweens();
    Platform::Engine::Color32 RestColor() const { return _originalColor; }

private:
    void FindParents();

    Platform::Tween::Tween _colorSequence;
    bool _isInteractable = true;
    Platform::Engine::Color32 _originalColor{255, 255, 255, 255};
    bool _isDraggin = false;
    glm::vec2 _acumulatedDelta{0.0f};
};

} // namespace Tamsel::Core::UI
