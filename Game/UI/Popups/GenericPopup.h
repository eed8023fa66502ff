#pragma once

#include "Game/UI/BrovanMenu.h"

#include <string>
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

class IGenericPopupEventsListener;

// A message with a title, an optional icon, one confirm button and an optional close button.
class GenericPopup : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> messageLabel;
    Platform::Engine::Ref<Platform::UI::Text> confirmButtonLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> confirmButton;
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    IGenericPopupEventsListener* listener = nullptr;

    static void DescribeFields(Platform::Fields::Fields<GenericPopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("titleLabel", &GenericPopup::titleLabel);
        f("messageLabel", &GenericPopup::messageLabel);
        f("confirmButtonLabel", &GenericPopup::confirmButtonLabel);
        f("confirmButton", &GenericPopup::confirmButton).Required();
        f("iconImage", &GenericPopup::iconImage);
    }

    // The texts, the close button, and the icon: shown with the sprite, or the popup's own without one.
    void SetData(const std::string& titleText, const std::string& messageText, const std::string& confirmButtonText,
                 bool showCloseButton, bool showIcon, const std::string& iconSprite);
    const std::string& DefaultIconSprite() const { return defaultIconSprite; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    std::string defaultIconSprite;
};

} // namespace Tamsel::Brovan::Game::UI
