/*
 * Turns pointer events into presses, clicks and scrolls. OnPointerDown starts a press; pointer up,
 * pointer exit, a drag taking over and disabling lead to ReleaseClick, which shows the release and
 * lets OnClickDetected decide whether it counts as a click. That check reads IsPointerInside and
 * _isDraggin, so they must be up to date before the release. Press, release and recolour share one
 * tween handle, _colorSequence, and _originalColor is the colour the background rests at. OnEnable
 * has to find the parents before Initialize copies the scroll axes.
 */
#include "Core/Game/UI/Buttons/ButtonBase.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/Buttons/IButtonShouldSendEventsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UITweens.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Tamsel::Core::UI {

using Platform::Engine::Color32;
using Platform::Engine::PointerEventData;
using Platform::Tween::Ease;
using Platform::Tween::Tweens;
using Platform::UI::UITweens;

namespace {

// Each channel a quarter of the way towards opaque black: the pressed look of a background.
Color32 Darkened(Color32 c) {
    // Rounds to the nearest whole value: a channel of 255 goes to 191.25 and is stored as 191,
    // while an alpha of 100 rises to 138.75 and is stored as 139.
    const auto towards = [](std::uint8_t from, float to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * 0.25f));
    };
    return Color32{towards(c.r, 0.0f), towards(c.g, 0.0f), towards(c.b, 0.0f), towards(c.a, 255.0f)};
}

} // namespace

// A new setting must be added to this list by hand, or a copy silently starts with its default
// value.
ButtonBase::ButtonBase(const ButtonBase& other)
    : Platform::Engine::ClonableComponent<ButtonBase>(other), _background(other._background),
      _interactable(other._interactable), _changeSprite(other._changeSprite), _enabledSprite(other._enabledSprite),
      _disabledSprite(other._disabledSprite), _changeColor(other._changeColor), _enabledColor(other._enabledColor),
      _disabledColor(other._disabledColor), _animateOnClick(other._animateOnClick), _onClickedFx(other._onClickedFx),
      _useCustomSound(other._useCustomSound), _soundName(other._soundName) {}

void ButtonBase::Inject(Platform::DI::DiContainer& container) {
    // Either service may be missing: without the first a click is silent, without the second
    // ShouldSendEvents answers true.
    soundService = container.TryResolve<Audio::ISoundService>();
    _shouldSendEventsService = container.TryResolve<IButtonShouldSendEventsService>();
}

void ButtonBase::OnEnable() { FindParents(); }

void ButtonBase::OnDisable() {
    if (IsPressedDown) ReleaseClick();
}

void ButtonBase::FindParents() {
    ParentCanvas = gameObject().GetComponentInParent<Platform::UI::CanvasGroup>();
    ParentScroll = gameObject().GetComponentInParent<Platform::UI::ScrollRect>();
}

void ButtonBase::Initialize() {
    // Read before OnInteractableSet, which replaces this rest colour with the enabled one when
    // _changeColor is set.
    if (Platform::UI::Image* background = _background.Get()) _originalColor = background->color;
    if (Platform::UI::ScrollRect* scroll = ParentScroll.Get()) {
        IsHorizontalScroll = scroll->horizontal;
        IsVerticalScroll = scroll->vertical;
    }
    _isInteractable = true;
    OnInteractableSet();
    _isDraggin = false;
    _acumulatedDelta = glm::vec2(0.0f);
    InitializeInternal();
}

void ButtonBase::Dispose() {
    // OnEnable looks the parents up again; until then OnDrag has no scroll view and returns at
    // once.
    ParentCanvas = {};
    ParentScroll = {};
    IsHorizontalScroll = false;
    IsVerticalScroll = false;
    DisposeInternal();
}

void ButtonBase::SetInteractable(bool value) {
    // A press under way is not ended here; if the button is still off at the release,
    // OnClickDetected drops the click.
    _isInteractable = value;
    OnInteractableSet();
}

bool ButtonBase::IsParentCanvasInteractable() const {
    const Platform::UI::CanvasGroup* group = ParentCanvas.Get();
    return !group || group->interactable;
}

double ButtonBase::Now() const { return world().time().time(); }

bool ButtonBase::ShouldSendEvents() const {
    return !_shouldSendEventsService || _shouldSendEventsService->ShouldSendEvents(*this);
}

void ButtonBase::KillTransformTweens() { Tweens::Kill(world(), &transform()); }

void ButtonBase::OnPointerDown(PointerEventData& eventData) {
    eventData.Use();
    // A second pointer going down during a press must not restart the animation or reset the
    // travel.
    if (!_isInteractable || IsPressedDown) return;
    _acumulatedDelta = glm::vec2(0.0f);
    StartClick();
}

void ButtonBase::OnPointerUp(PointerEventData& eventData) {
    eventData.Use();
    if (IsPressedDown) ReleaseClick();
}

void ButtonBase::OnPointerEnter(PointerEventData& eventData) {
    eventData.Use();
    IsPointerInside = true;
}

void ButtonBase::OnPointerExit(PointerEventData& eventData) {
    eventData.Use();
    if (!IsPointerInside) return;
    // Cleared before the release, so that OnClickDetected sees the pointer outside and raises no
    // click.
    IsPointerInside = false;
    ReleaseClick();
}

void ButtonBase::OnDrag(PointerEventData& eventData) {
    Platform::UI::ScrollRect* scroll = ParentScroll.Get();
    if (!scroll) return;
    if (!_isDraggin) {
        // The sum is a vector, so moving back and forth cancels out: what counts is the net
        // distance from the press, not the length of the path.
        _acumulatedDelta += eventData.delta;
        // With the threshold of 0.5 inch, a screen of 160 dpi needs a net travel of 80. The event
        // that crosses it goes to the scroll view as its begin-drag; the following ones reach it
        // through OnDrag below.
        if (!IsPointerInside || glm::length(_acumulatedDelta) >= Platform::Engine::Screen::dpi() * INCH_THRESHOLD)
            StartDrag(eventData);
        return;
    }
    if (ShouldSendEvents()) scroll->OnDrag(eventData);
}

void ButtonBase::OnBeginDrag(PointerEventData&) {}

void ButtonBase::OnEndDrag(PointerEventData& eventData) {
    // A drag that never passed the threshold was not begun on the scroll view, so it is not ended
    // there either.
    if (_isDraggin && ShouldSendEvents())
        if (Platform::UI::ScrollRect* scroll = ParentScroll.Get()) scroll->OnEndDrag(eventData);
    _isDraggin = false;
}

void ButtonBase::StartDrag(PointerEventData& eventData) {
    // Set before ReleaseClick, whose click check would otherwise take the start of a scroll for a
    // click.
    _isDraggin = true;
    ReleaseClick();
    if (!ShouldSendEvents()) return;
    if (Platform::UI::ScrollRect* scroll = ParentScroll.Get()) scroll->OnBeginDrag(eventData);
}

void ButtonBase::StartClick() {
    IsPressedDown = true;
    ShowClickDownAnimation(CLICK_ANIMATION_SECONDS);
}

void ButtonBase::ReleaseClick() {
    IsPressedDown = false;
    // The release look comes before the click check, so without a background onClickReleased is
    // raised before onClick.
    ShowClickReleasedAnimation(CLICK_ANIMATION_SECONDS);
    OnClickDetected();
}

void ButtonBase::ShowClickDownAnimation(float duration) {
    // The press and release both scale the same transform; the earlier tween is stopped so that
    // the two do not pull against each other.
    KillTransformTweens();
    Tweens::Scale(transform(), glm::vec3(0.9f), duration).SetEase(Ease::OutQuad).SetLink(aliveHandle());
    Platform::UI::Image* background = _background.Get();
    if (!background) return;
    _colorSequence.Kill();
    // Darkens the rest colour, not the one on screen, so quick repeated presses do not get darker
    // each time.
    _colorSequence = UITweens::Color(*background, Darkened(_originalColor), duration);
    _colorSequence.SetEase(Ease::OutQuad).SetLink(aliveHandle());
}

void ButtonBase::ShowClickReleasedAnimation(float duration) {
    KillTransformTweens();
    Tweens::Scale(transform(), glm::vec3(1.0f), duration).SetEase(Ease::OutBack).SetLink(aliveHandle());
    Platform::UI::Image* background = _background.Get();
    // With no colour tween to wait for, the event is raised at once instead of on completion.
    if (!background) {
        onClickReleased.Invoke();
        return;
    }
    _colorSequence.Kill();
    _colorSequence = UITweens::Color(*background, _originalColor, duration);
    _colorSequence.SetEase(Ease::OutQuad).SetLink(aliveHandle()).OnComplete([this] { onClickReleased.Invoke(); });
}

void ButtonBase::ShowClickAnimation() { ShowClickFxFeedback(); }

void ButtonBase::OnClickDetected() {
    if (!_isInteractable || !IsPointerInside || _isDraggin) return;
    ShowClickAnimation();
    onClick.Invoke();
    // Stored after the listeners have run, so during onClick this still holds the time of the
    // previous click.
    TimeLastClick = Now();
}

void ButtonBase::ShowClickFxFeedback() {
    if (Platform::Engine::ParticleSystem* fx = _onClickedFx.Get()) fx->Play();
    if (soundService) soundService->PlaySound(_useCustomSound ? _soundName : std::string(CLICK_SOUND));
}

void ButtonBase::OnInteractableSet() {
    Platform::UI::Image* background = _background.Get();
    if (!background) return;
    if (_changeSprite) background->sprite = _isInteractable ? _enabledSprite : _disabledSprite;
    if (_changeColor) SetColorBackground(_isInteractable ? _enabledColor : _disabledColor);
}

void ButtonBase::SetColorBackground(Color32 color) {
    // The rest colour changes first, so that a later press darkens the new colour and its release
    // returns to it.
    _originalColor = color;
    ChangeBackgroundColor(color);
}

void ButtonBase::ChangeBackgroundColor(Color32 color) {
    _colorSequence.Kill();
    Platform::UI::Image* background = _background.Get();
    if (!background) return;
    _colorSequence = UITweens::Color(*background, color, COLOR_FADE_DURATION);
    _colorSequence.SetEase(Ease::OutQuad).SetLink(aliveHandle());
}

} // namespace Tamsel::Core::UI
