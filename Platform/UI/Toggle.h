#pragma once

#include "Platform/Engine/IPointerClickHandler.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform::UI {

// An on-off switch: a click flips it while it is interactable; each change raises onValueChanged with the
// new state.
class Toggle final : public Engine::ClonableComponent<Toggle, Selectable>, public Engine::IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    static void DescribeFields(Fields::Fields<Toggle>& f) {
        Selectable::DescribeFields(f);
        f("isOn", &Toggle::_isOn);
    }

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }

    void OnPointerClick(Engine::PointerEventData& eventData) override {
        if (!IsActiveAndInteractable()) return;
        eventData.Use();
        SetIsOn(!_isOn);
    }

private:
    bool _isOn = false;
};

} // namespace Platform::UI
