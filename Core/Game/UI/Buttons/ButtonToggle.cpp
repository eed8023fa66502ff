/*
 * Listens to an engine toggle and answers its changes with an animation, a sound and an event.
 * Select and Deselect only set the toggle; the rest follows when its listener calls
 * OnValueChanged, so a subscription has to be in place. The animations are built as sequences
 * whose parts are placed by fractions of the duration, and parts without a reference are left out.
 */
#include "Core/Game/UI/Buttons/ButtonToggle.h"

#include "Platform/Engine/World.h"
#include "Platform/UI/UITweens.h"

namespace Tamsel::Core::UI {

using Platform::Tween::Ease;
using Platform::Tween::Sequence;
using Platform::UI::UITweens;

// Fields not listed here, such as the events and the subscription, start at their defaults in the
// copy; a new setting has to be added by hand.
ButtonToggle::ButtonToggle(const ButtonToggle& other)
    : ClonableComponent(other), _element(other._element), _label(other._label), _icon(other._icon),
      _background(other._background), _nameGroup(other._nameGroup), _normalSize(other._normalSize),
      _normalBackground(other._normalBackground), _normalBackgroundColor(other._normalBackgroundColor),
      _normalLabelColor(other._normalLabelColor), _expandedSize(other._expandedSize),
      _expandedBackground(other._expandedBackground), _expandedBackgroundColor(other._expandedBackgroundColor),
      _expandedLabelColor(other._expandedLabelColor), _audioSource(other._audioSource), _toggle(other._toggle) {}

Platform::UI::Toggle* ButtonToggle::toggle() {
    // Looked up on first need and then kept, so callers go through this method rather than read
    // _toggle.
    if (!_toggle) _toggle = gameObject().GetComponent<Platform::UI::Toggle>();
    return _toggle.Get();
}

bool ButtonToggle::interactable() {
    Platform::UI::Toggle* t = toggle();
    return t && t->interactable;
}

void ButtonToggle::SetInteractable(bool value) {
    if (Platform::UI::Toggle* t = toggle()) t->interactable = value;
}

bool ButtonToggle::IsSelected() {
    Platform::UI::Toggle* t = toggle();
    return t && t->isOn();
}

void ButtonToggle::SubscribeToEvents() {
    // Initialize and Start both subscribe; dropping the earlier listener first keeps one change
    // from being handled twice.
    UnSubscribeToEvents();
    Platform::UI::Toggle* t = toggle();
    if (!t) return;
    _subscribedToggle = t;
    _subscription = t->onValueChanged.AddListener([this](bool selected) { OnValueChanged(selected); });
}

void ButtonToggle::UnSubscribeToEvents() {
    // Removes the listener from the toggle it was added to, which stays right even if _toggle has
    // been set to another one since.
    if (Platform::UI::Toggle* t = _subscribedToggle.Get()) t->onValueChanged.RemoveListener(_subscription);
    _subscribedToggle = {};
    _subscription = 0;
}

void ButtonToggle::Select() {
    if (Platform::UI::Toggle* t = toggle()) t->SetIsOn(true);
}

void ButtonToggle::Deselect() {
    if (Platform::UI::Toggle* t = toggle()) t->SetIsOn(false);
}

void ButtonToggle::OnValueChanged(bool selected) {
    if (selected)
        OnSelected();
    else
        OnDeselected();
}

void ButtonToggle::OnSelected() {
    ShowSelectedAnimation(ANIMATION_SECONDS);
    PlaySound();
    onSelected.Invoke(true);
}

void ButtonToggle::OnDeselected() {
    ShowDeselectedAnimation(ANIMATION_SECONDS);
    PlaySound();
    // The argument is true here as well: listeners tell the state from which event was raised, not
    // from its value.
    onDeselected.Invoke(true);
}

void ButtonToggle::PlaySound() {
    if (Platform::Engine::AudioSource* source = _audioSource.Get()) source->Play();
}

Sequence ButtonToggle::NewSequence() const {
    Sequence sequence = Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    sequence.SetId(SEQUENCE_ID);
    return sequence;
}

// Nothing is animated for a press; the empty sequence gives callers the same kind of result as the
// other two.
Sequence ButtonToggle::ShowPressedAnimation(float) { return NewSequence(); }

Sequence ButtonToggle::ShowSelectedAnimation(float d) {
    Sequence sequence = NewSequence();
    if (Platform::UI::LayoutElement* element = _element.Get())
        sequence.Insert(0.0f, UITweens::PreferredSize(*element, _expandedSize, d).SetEase(Ease::OutQuad));
    if (Platform::UI::Image* background = _background.Get()) {
        // The image is fetched again when the callback runs, since it may be gone by then.
        sequence.InsertCallback(0.0f, [this] {
            if (Platform::UI::Image* b = _background.Get()) b->sprite = _expandedBackground;
        });
        sequence.Insert(0.0f, UITweens::Color(*background, _expandedBackgroundColor, d));
    }
    if (Platform::UI::Text* label = _label.Get())
        sequence.Insert(0.0f, UITweens::Color(*label, _expandedLabelColor, d));
    if (Platform::UI::Image* icon = _icon.Get()) sequence.Insert(0.0f, UITweens::Color(*icon, _expandedLabelColor, d));
    // The name appears in the last quarter, once the element has mostly grown: for 0.2 s it fades
    // in from 0.15 s to 0.2 s.
    if (Platform::UI::CanvasGroup* group = _nameGroup.Get())
        sequence.Insert(0.75f * d, UITweens::Fade(*group, 1.0f, 0.25f * d));
    return sequence;
}

Sequence ButtonToggle::ShowDeselectedAnimation(float d) {
    Sequence sequence = NewSequence();
    // The reverse order of selecting: for 0.2 s the name is gone by 0.05 s, and the element
    // shrinks from 0.02 s to 0.2 s.
    if (Platform::UI::CanvasGroup* group = _nameGroup.Get())
        sequence.Insert(0.0f, UITweens::Fade(*group, 0.0f, 0.25f * d));
    if (Platform::UI::Image* background = _background.Get())
        sequence.Insert(0.0f, UITweens::Color(*background, _normalBackgroundColor, d));
    if (Platform::UI::Text* label = _label.Get()) sequence.Insert(0.0f, UITweens::Color(*label, _normalLabelColor, d));
    if (Platform::UI::Image* icon = _icon.Get()) sequence.Insert(0.0f, UITweens::Color(*icon, _normalLabelColor, d));
    if (Platform::UI::LayoutElement* element = _element.Get())
        sequence.Insert(0.1f * d, UITweens::PreferredSize(*element, _normalSize, 0.9f * d).SetEase(Ease::OutQuad));
    // The expanded sprite stays until the element is nearly back to its normal size, at 0.18 s of
    // 0.2 s.
    if (_background)
        sequence.InsertCallback(0.9f * d, [this] {
            if (Platform::UI::Image* b = _background.Get()) b->sprite = _normalBackground;
        });
    return sequence;
}

} // namespace Tamsel::Core::UI
