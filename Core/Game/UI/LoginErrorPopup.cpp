/*
 * Fills the popup's two labels from a login result code, skipping a label that is not set. Code 7
 * picks the proxy text and a code such as 12 the general one; either way the number itself goes
 * into the second label.
 */
#include "Core/Game/UI/LoginErrorPopup.h"

#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Core::UI {

using Platform::Localization::Localization;

void LoginErrorPopup::SetData(int errorCode) {
    if (Platform::UI::Text* message = errorMessageLabel.Get())
        message->text = Localization::GetText(
            errorCode == tamsel::ErrorCodes::ProxyError ? "UI_PROXY_ERROR" : "UI_LOGIN_ERROR_MESSAGE", "UI");
    if (Platform::UI::Text* code = errorCodeLabel.Get())
        code->text = Game::Utils::StringExtensions::FillPlaceholders(
            Localization::GetText("UI_LOGIN_ERROR_FORMAT", "UI"), {std::to_string(errorCode)});
}

} // namespace Tamsel::Core::UI
