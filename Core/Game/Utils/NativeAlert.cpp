/*
 * Fetches the localised texts of two fixed dialogs and hands them to a ShowAlert overload, which
 * ends in a log warning.
 */
#include "Core/Game/Utils/NativeAlert.h"

#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Core::Game::Utils {

using Platform::Localization::Localization;

void NativeAlert::ShowDisconnectionAlert(const ButtonCallback& buttonCallback) {
    ShowAlert(Localization::GetText("UI_DISCONNECTION_ALERT_TITLE", "UI"),
              Localization::GetText("UI_DISCONNECTION_ALERT_MESSAGE", "UI"),
              Localization::GetText("UI_DISCONNECTION_ALERT_RETRY_BUTTON", "UI"), buttonCallback);
}

void NativeAlert::ShowQuitAlert(const ButtonCallback& buttonCallback) {
    // Four texts select the overload with a cancel button; the disconnection alert passes three
    // and so has a single button.
    ShowAlert(Localization::GetText("UI_QUIT_ALERT_TITLE", "UI"), Localization::GetText("UI_QUIT_ALERT_MESSAGE", "UI"),
              Localization::GetText("UI_QUIT_ALERT_POSITIVE_BUTTON", "UI"),
              Localization::GetText("UI_QUIT_ALERT_NEGATIVE_BUTTON", "UI"), buttonCallback);
}

void NativeAlert::ShowAlert(std::string_view, std::string_view, std::string_view, const ButtonCallback&) {
    Platform::Engine::Log::Warning("ShowAlert");
}

void NativeAlert::ShowAlert(std::string_view, std::string_view, std::string_view, std::string_view,
                            const ButtonCallback&) {
    // The same text as in the one-button overload, so the log does not tell which kind of dialog
    // was asked for.
    Platform::Engine::Log::Warning("ShowAlert");
}

// Has nothing to undo, since ShowAlert keeps no callback.
void NativeAlert::ClearAlertCallback(const ButtonCallback&) {}

} // namespace Tamsel::Core::Game::Utils
