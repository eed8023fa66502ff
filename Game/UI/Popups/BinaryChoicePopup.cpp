/*
 * Runs a popup with a title, a message, an icon and two buttons, passing clicks on to a listener.
 * SetData fills in the texts and the icon, while the lifecycle methods set up, connect and release
 * the buttons. Setup calls the base menu first and teardown calls it last, so the buttons are
 * handled while the base is still in place.
 */
#include "Game/UI/Popups/BinaryChoicePopup.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Popups/PopupListeners.h"
#include "Game/UI/Popups/PopupTexts.h"
#include "Platform/UI/Image.h"

namespace Tamsel::Brovan::Game::UI {

void BinaryChoicePopup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // Has to be read before SetData can change the image: it is the default handed to ShowIcon.
    if (const Platform::UI::Image* icon = iconImage.Get()) defaultIconSprite = icon->sprite;
    for (Core::UI::ButtonBase* button : {rejectButton.Get(), confirmButton.Get()})
        if (button) button->Initialize();
}

void BinaryChoicePopup::DisposeInternal() {
    for (Core::UI::ButtonBase* button : {rejectButton.Get(), confirmButton.Get()})
        if (button) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void BinaryChoicePopup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (Core::UI::ButtonBase* button = rejectButton.Get())
        button->onClick.AddListener([this] {
            // The listener is read at the click, so it may be set or replaced after subscribing;
            // with none, the click does nothing.
            if (listener) listener->OnRejectButtonClicked();
        });
    if (Core::UI::ButtonBase* button = confirmButton.Get())
        button->onClick.AddListener([this] {
            if (listener) listener->OnConfirmButtonClicked();
        });
}

void BinaryChoicePopup::UnSubscribeToEventsInternal() {
    // Clears the buttons' listeners whoever added them. Left in place, they would report each
    // click twice after another subscribe.
    for (Core::UI::ButtonBase* button : {rejectButton.Get(), confirmButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void BinaryChoicePopup::SetData(const std::string& titleText, const std::string& messageText,
                                const std::string& rejectButtonText, const std::string& confirmButtonText,
                                bool showIcon, const std::string& iconSprite) {
    PopupTexts::Write(titleLabel, titleText);
    PopupTexts::Write(messageLabel, messageText);
    PopupTexts::Write(rejectButtonLabel, rejectButtonText);
    PopupTexts::Write(confirmButtonLabel, confirmButtonText);
    PopupTexts::ShowIcon(iconImage, showIcon, iconSprite, defaultIconSprite);
}

} // namespace Tamsel::Brovan::Game::UI
