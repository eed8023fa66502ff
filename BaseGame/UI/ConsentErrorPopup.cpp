/*
 * Keeps the popup's click listener only while the popup is enabled: enabling adds it and disabling
 * removes it by its id, so showing the popup again does not make one click raise OnCloseButton
 * twice.
 */
#include "BaseGame/UI/ConsentErrorPopup.h"

namespace Tamsel::Game::UI {

void ConsentErrorPopup::SetActive(bool flag) { gameObject().SetActive(flag); }

// Sets the text only; activating the popup is left to SetActive.
void ConsentErrorPopup::ShowWithMessage(std::string_view message) {
    if (Platform::UI::Text* label = _label.Get()) label->text = std::string(message);
}

void ConsentErrorPopup::OnEnable() {
    if (Platform::UI::Button* button = _closeButton.Get())
        closeListener = button->onClick.AddListener([this] { OnCloseButton.Invoke(); });
}

void ConsentErrorPopup::OnDisable() {
    if (Platform::UI::Button* button = _closeButton.Get()) button->onClick.RemoveListener(closeListener);
    closeListener = 0;
}

} // namespace Tamsel::Game::UI
