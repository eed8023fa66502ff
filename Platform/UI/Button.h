#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

namespace Platform::UI {

// A button: a tap raises onClick. Code may raise onClick itself (onClick.Invoke()), as a tap would, without
// the checks.
class Button final : public Engine::ClonableComponent<Button, Selectable> {
public:
    UIEvent<> onClick;

    static void DescribeFields(Fields::Fields<Button>& f) { Selectable::DescribeFields(f); }

protected:
    void OnTapped() override { onClick.Invoke(); }
};

} // namespace Platform::UI
