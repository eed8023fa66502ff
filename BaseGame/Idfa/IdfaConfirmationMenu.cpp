/*
 * Shows and hides the tracking menu and passes its button's clicks to a callback. `Awake` records
 * the menu as the current instance and hides it; `Show` attaches the click handler and `Hide`
 * removes it, so the two calls should alternate.
 */
#include "BaseGame/Idfa/IdfaConfirmationMenu.h"

#include "Platform/Engine/World.h"

namespace Tamsel::Game::Idfa {

namespace {

Platform::Engine::Ref<IdfaConfirmationMenu>& Last() {
    static Platform::Engine::Ref<IdfaConfirmationMenu> last;
    return last;
}

} // namespace

IdfaConfirmationMenu* IdfaConfirmationMenu::Instance() { return Last().Get(); }

void IdfaConfirmationMenu::Awake() {
    Last() = this;
    world().DontDestroyOnLoad(gameObject());
    Hide();
}

void IdfaConfirmationMenu::OnDestroy() {
    // Clears the record only if it still points here, so destroying an older menu leaves a newer
    // one in place.
    if (Last().Get() == this) Last() = {};
}

void IdfaConfirmationMenu::Show() {
    // Each call adds one more handler. The callback is looked up at click time, so it may be set
    // after `Show`.
    if (Platform::UI::Button* button = _button.Get()) button->onClick.AddListener([this] { OnButtonClicked(); });
    if (Platform::Engine::SceneObject* background = _background.Get()) background->SetActive(true);
    if (Platform::Engine::SceneObject* content = _content.Get()) content->SetActive(true);
}

void IdfaConfirmationMenu::Hide() {
    if (Platform::UI::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
    if (Platform::Engine::SceneObject* background = _background.Get()) background->SetActive(false);
    if (Platform::Engine::SceneObject* content = _content.Get()) content->SetActive(false);
}

void IdfaConfirmationMenu::SetText(std::string_view text) {
    if (Platform::UI::Text* label = _text.Get()) label->text = std::string(text);
}

void IdfaConfirmationMenu::OnButtonClicked() {
    if (_callback) _callback();
}

} // namespace Tamsel::Game::Idfa
