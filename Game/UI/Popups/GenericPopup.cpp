/*
 * Fills a message popup and reports its confirm tap to the listener. Initialization remembers the
 * icon's own sprite, which SetData later offers as the fallback. Setup runs the base class first
 * and teardown runs it last, so the confirm button is handled while the base menu is still set up.
 */
#include "Game/UI/Popups/GenericPopup.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Popups/PopupListeners.h"
#include "Game/UI/Popups/PopupTexts.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

namespace Tamsel::Brovan::Game::UI {

void GenericPopup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // Has to happen before SetData gives the image another sprite, or that one would be remembered
    // as the default.
    if (const Platform::UI::Image* icon = iconImage.Get()) defaultIconSprite = icon->sprite;
    if (Core::UI::ButtonBase* button = confirmButton.Get()) button->Initialize();
}

void GenericPopup::DisposeInternal() {
    if (Core::UI::ButtonBase* button = confirmButton.Get()) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void GenericPopup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (Core::UI::ButtonBase* button = confirmButton.Get())
        button->onClick.AddListener([this] {
            // The listener is read at the tap, so it may be set after subscribing; with none, the
            // tap does nothing.
            if (listener) listener->OnConfirmButtonClicked();
        });
}

void GenericPopup::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = confirmButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void GenericPopup::SetData(const std::string& titleText, const std::string& messageText,
                           const std::string& confirmButtonText, bool showCloseButton, bool showIcon,
                           const std::string& iconSprite) {
    PopupTexts::Write(titleLabel, titleText);
    PopupTexts::Write(messageLabel, messageText);
    PopupTexts::Write(confirmButtonLabel, confirmButtonText);
    // The close button is inherited, and a popup without one ignores showCloseButton.
    if (Platform::UI::Button* close = closeButton.Get()) close->gameObject().SetActive(showCloseButton);
    PopupTexts::ShowIcon(iconImage, showIcon, iconSprite, defaultIconSprite);
}

} // namespace Tamsel::Brovan::Game::UI
