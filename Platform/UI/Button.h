#pragma once

#include "Platform/Engine/IPointerClickHandler.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform::UI {

// A button: a click on it raises onClick while it is interactable. Code may raise onClick itself
// (onClick.Invoke()), as a click would, without the checks.
class Button final : public Engine::ClonableComponent<Button, Selectable>, public Engine::IPointerClickHandler {
public:
    UIEvent<> onClick;

    static void DescribeFields(Fields::Fields<Button>& f) { Selectable::DescribeFields(f); }

    void OnPointerClick(Engine::PointerEventData& eventData) override {
        if (!IsActiveAndInteractable()) return;
        eventData.Use();
        onClick.Invoke();
    }
};

} // namespace Platform::UI
