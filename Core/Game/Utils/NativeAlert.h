#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::Core::Game::Utils {

// Native alert dialogs. This platform has none: showing one writes the warning "ShowAlert" and nothing else,
// so the callback is never called and callers never wait for it.
class NativeAlert {
public:
    using ButtonCallback = std::function<void(const std::string&)>;

    // Texts "UI_DISCONNECTION_ALERT_TITLE", "..._MESSAGE" and "..._RETRY_BUTTON" of the sheet "UI".
    static void ShowDisconnectionAlert(const ButtonCallback& buttonCallback);
    // Texts "UI_QUIT_ALERT_TITLE", "..._MESSAGE", "..._POSITIVE_BUTTON" and "..._NEGATIVE_BUTTON" of "UI".
    static void ShowQuitAlert(const ButtonCallback& buttonCallback);
    static void ShowAlert(std::string_view alertTitle, std::string_view alertMessage, std::string_view alertButton,
                          const ButtonCallback& buttonCallback);
    static void ShowAlert(std::string_view alertTitle, std::string_view alertMessage, std::string_view acceptButton,
                          std::string_view cancelButton, const ButtonCallback& buttonCallback);
    static void ClearAlertCallback(const ButtonCallback& buttonCallback);
};

} // namespace Tamsel::Core::Game::Utils
