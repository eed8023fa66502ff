#pragma once

#include "Core/Game/UI/PopupMenu.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Core::UI {

// The splash screen's popup for a failed login, outside the menu stack: what went wrong and the result code.
class LoginErrorPopup : public PopupMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> errorCodeLabel;
    Platform::Engine::Ref<Platform::UI::Text> errorMessageLabel;

    static void DescribeFields(Platform::Fields::Fields<LoginErrorPopup>& f) {
        PopupMenu::DescribeFields(f);
        f("errorCodeLabel", &LoginErrorPopup::errorCodeLabel);
        f("errorMessageLabel", &LoginErrorPopup::errorMessageLabel);
    }

    // The message is "UI_PROXY_ERROR" for the proxy error (7), else "UI_LOGIN_ERROR_MESSAGE"; the code line
    // is "UI_LOGIN_ERROR_FORMAT" filled with the code (all of the sheet "UI").
    void SetData(int errorCode);

protected:
    // The popup's instant forms change nothing on the screen.
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

} // namespace Tamsel::Core::UI
