/*
 * Declares a menu popup that asks a question and offers a reject and a confirm button. SetData
 * supplies the texts and the icon choice for one question, while the listener is the way back for
 * the answers. DescribeFields names the references on top of those of BrovanMenu.
 */
#pragma once

#include "Game/UI/BrovanMenu.h"

#include <string>
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

class IBinaryChoicePopupEventsListener;

// A question with a title, an optional icon and two answers.
class BinaryChoicePopup : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> messageLabel;
    Platform::Engine::Ref<Platform::UI::Text> rejectButtonLabel;
    Platform::Engine::Ref<Platform::UI::Text> confirmButtonLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> rejectButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> confirmButton;
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    // Not owned, and null until set; BinaryChoicePopupController puts itself here when it
    // initializes.
    IBinaryChoicePopupEventsListener* listener = nullptr;

    static void DescribeFields(Platform::Fields::Fields<BinaryChoicePopup>& f) {
        BrovanMenu::DescribeFields(f);
        f("titleLabel", &BinaryChoicePopup::titleLabel);
        f("messageLabel", &BinaryChoicePopup::messageLabel);
        f("rejectButtonLabel", &BinaryChoicePopup::rejectButtonLabel);
        f("confirmButtonLabel", &BinaryChoicePopup::confirmButtonLabel);
        // Only the two buttons are marked as required; the labels and the icon are not.
        f("rejectButton", &BinaryChoicePopup::rejectButton).Required();
        f("confirmButton", &BinaryChoicePopup::confirmButton).Required();
        f("iconImage", &BinaryChoicePopup::iconImage);
    }

    // The reject text comes before the confirm text. Both are plain strings, so swapping them
    // still compiles and mislabels the answers.
    void SetData(const std::string& titleText, const std::string& messageText, const std::string& rejectButtonText,
                 const std::string& confirmButtonText, bool showIcon, const std::string& iconSprite);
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
