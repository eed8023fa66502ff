#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

#include <functional>
#include <string_view>

namespace Tamsel::Game::Idfa {

// The menu that explains advertising tracking before the platform asks. One per app: the one created last is
// Instance; it survives scene changes and starts hidden. Nothing in the game shows it.
class IdfaConfirmationMenu : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Button> _button;
    Platform::Engine::Ref<Platform::UI::Text> _text;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _content;

    static void DescribeFields(Platform::Fields::Fields<IdfaConfirmationMenu>& f) {
        f("_button", &IdfaConfirmationMenu::_button);
        f("_text", &IdfaConfirmationMenu::_text);
        f("_background", &IdfaConfirmationMenu::_background);
        f("_content", &IdfaConfirmationMenu::_content);
    }

    // The one created last; null once it is gone.
    static IdfaConfirmationMenu* Instance();

    // The button calls the callback; the background and the content appear.
    void Show();
    // Every click handler of the button goes; the background and the content disappear.
    void Hide();
    void SetText(std::string_view text);
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void OnButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _callback;
};

} // namespace Tamsel::Game::Idfa
