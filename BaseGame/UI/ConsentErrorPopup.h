#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <string_view>

namespace Tamsel::Game::UI {

// The popup that tells the player the consent service failed; made from a template by the consent step.
// While it is enabled, a click on its close button raises OnCloseButton.
class ConsentErrorPopup : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> _label;
    Platform::Engine::Ref<Platform::UI::Button> _closeButton;
    Platform::UI::UIEvent<> OnCloseButton;

    static void DescribeFields(Platform::Fields::Fields<ConsentErrorPopup>& f) {
        f("_label", &ConsentErrorPopup::_label);
        f("_closeButton", &ConsentErrorPopup::_closeButton);
    }

    void SetActive(bool flag);
    void ShowWithMessage(std::string_view message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int closeListener = 0;
};

} // namespace Tamsel::Game::UI
