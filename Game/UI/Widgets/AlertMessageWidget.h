#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// A warning line in a menu (what a build still needs): shown with its text, hidden without one.
class AlertMessageWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> messageLabel;

    static void DescribeFields(Platform::Fields::Fields<AlertMessageWidget>& f) {
        f("messageLabel", &AlertMessageWidget::messageLabel);
    }

    void ShowMessage(const std::string& text);
    void Hide();
};

} // namespace Tamsel::Brovan::Game::UI
