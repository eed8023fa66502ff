#pragma once

#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UIEvent.h"

#include <glm/vec2.hpp>

#include <string>

namespace Tamsel::Core::UI {

// An expandable toggle around the engine's toggle: turned on it grows to its expanded size with the expanded
// background, colours and name; turned off it shrinks back. Each change plays its sound and raises
// onSelected or onDeselected.
class ButtonToggle : public Platform::Engine::ClonableComponent<ButtonToggle> {
public:
    using Event = Platform::UI::UIEvent<bool>;
    static constexpr float ANIMATION_SECONDS = 0.2f;
    // The id of its sequences, so that a UI-wide completion finds them.
    static constexpr const char* SEQUENCE_ID = "UI";

    Event onSelected;
    Event onDeselected;
    Platform::Engine::Ref<Platform::UI::LayoutElement> _element;
    Platform::Engine::Ref<Platform::UI::Text> _label;
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Image> _background;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _nameGroup;
    glm::vec2 _normalSize{0.0f};
    std::string _normalBackground;
    Platform::Engine::Color32 _normalBackgroundColor{255, 255, 255, 255};
    Platform::Engine::Color32 _normalLabelColor{255, 255, 255, 255};
    glm::vec2 _expandedSize{0.0f};
    std::string _expandedBackground;
    Platform::Engine::Color32 _expandedBackgroundColor{255, 255, 255, 255};
    Platform::Engine::Color32 _expandedLabelColor{255, 255, 255, 255};
    Platform::Engine::Ref<Platform::Engine::AudioSource> _audioSource;
    Platform::Engine::Ref<Platform::UI::Toggle> _toggle;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("_element", &ButtonToggle::_element);
        f("_label", &ButtonToggle::_label);
        f("_icon", &ButtonToggle::_icon);
        f("_background", &ButtonToggle::_background);
        f("_nameGroup", &ButtonToggle::_nameGroup);
        f("_normalSize", &ButtonToggle::_normalSize);
        f("_normalBackground", &ButtonToggle::_normalBackground);
        f("_normalBackgroundColor", &ButtonToggle::_normalBackgroundColor);
        f("_normalLabelColor", &ButtonToggle::_normalLabelColor);
        f("_expandedSize", &ButtonToggle::_expandedSize);
        f("_expandedBackground", &ButtonToggle::_expandedBackground);
        f("_expandedBackgroundColor", &ButtonToggle::_expandedBackgroundColor);
        f("_expandedLabelColor", &ButtonToggle::_expandedLabelColor);
        f("_audioSource", &ButtonToggle::_audioSource);
        f("_toggle", &ButtonToggle::_toggle);
    }

    ButtonToggle() = default;
    // A copy has the settings, not the subscription.
    ButtonToggle(const ButtonToggle& other);

    // The toggle, from the same object when none is set; null without one.
    Platform::UI::Toggle* toggle();
    bool interactable();
    void SetInteractable(bool value);
    // The toggle is on.
    bool IsSelected();
    bool IsSubscribedToEvents() const { return _subscription != 0; }

    void Initialize() { SubscribeToEvents(); }
    // Listens to the toggle's changes, once.
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Select();
    void Deselect();
    void OnValueChanged(bool selected);

    Platform::Tween::Sequence ShowPressedAnimation(float duration);
    Platform::Tween::Sequence ShowSelectedAnimation(float duration);
    Platform::Tween::Sequence ShowDeselectedAnimation(float duration);

protected:
    void Start() override { SubscribeToEvents(); }
    void OnDestroy() override { UnSubscribeToEvents(); }
    virtual void OnSelected();
    virtual void OnDeselected();

private:
    Platform::Tween::Sequence NewSequence() const;
    void PlaySound();

    Platform::Engine::Ref<Platform::UI::Toggle> _subscribedToggle;
    int _subscription = 0;
};

} // namespace Tamsel::Core::UI
