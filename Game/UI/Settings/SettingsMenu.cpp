/*
 * Fills the settings menu from the player's data and passes its widgets the services they work
 * with. Injection collects the services first, initialising hands them to the widgets and writes
 * the two labels, and each showing refreshes the switches. Subscribing connects the id button to
 * the copy action. Widgets, labels and services are all optional, so each is checked before use.
 */
#include "Game/UI/Settings/SettingsMenu.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Audio/IMusicService.h"
#include "Game/UI/IGenericPopupController.h"
#include "Platform/Clipboard/IClipboard.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Localization/Localization.h"

#include <sstream>

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

namespace {

// A stream prints up to six significant digits and drops trailing zeros, so 1.5 reads "1.5" and
// 2.0 reads "2", where std::to_string would give "1.500000".
std::string VersionText(float version) {
    std::ostringstream text;
    text << version;
    return text.str();
}

} // namespace

void SettingsMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    // The braces fill Services by position, so this order must follow the order of its fields.
    // TryResolve may find nothing, which is why later uses test for null.
    InjectServices({c.TryResolve<Core::User::UserModel>(), c.TryResolve<Core::GameSettings>(),
                    c.TryResolve<Platform::Engine::Preferences>(), c.TryResolve<Audio::IMusicService>(),
                    c.TryResolve<Core::Audio::ISoundService>(), c.TryResolve<Platform::Clipboard::IClipboard>(),
                    c.TryResolve<IGenericPopupController>()});
}

void SettingsMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // The listener is passed on by value here, so calling SetListener afterwards would not reach a
    // widget that has already been initialised.
    if (GameCenterWidget* widget = gameCenterWidget.Get()) widget->Initialize(listener, services.preferences);
    if (AudioSettingsWidget* widget = audioSettingsWidget.Get()) widget->Initialize(services.music, services.sound);
    if (LanguageSettingsWidget* widget = languageSettingsWidget.Get()) widget->Initialize();
    if (SupportWidget* widget = supportWidget.Get()) widget->Initialize(listener);
    if (Core::UI::ButtonBase* button = userIdButton.Get()) button->Initialize();
    if (Platform::UI::Text* label = userIdLabel.Get()) label->text = services.profile ? services.profile->id_user : "";
    if (Platform::UI::Text* label = versionLabel.Get())
        label->text = services.settings ? VersionText(services.settings->APP_VERSION) : "";
}

void SettingsMenu::DisposeInternal() {
    // Takes the parts down in the reverse of the order in which they were initialised, with the
    // base class last.
    if (Core::UI::ButtonBase* button = userIdButton.Get()) button->Dispose();
    if (SupportWidget* widget = supportWidget.Get()) widget->Dispose();
    if (LanguageSettingsWidget* widget = languageSettingsWidget.Get()) widget->Dispose();
    if (AudioSettingsWidget* widget = audioSettingsWidget.Get()) widget->Dispose();
    if (GameCenterWidget* widget = gameCenterWidget.Get()) widget->Dispose();
    BrovanMenu::DisposeInternal();
}

void SettingsMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (Core::UI::ButtonBase* button = userIdButton.Get()) button->onClick.AddListener([this] { CopyUserId(); });
}

void SettingsMenu::UnSubscribeToEventsInternal() {
    // Clears the button's listeners as a whole, because no handle to the lambda was kept when it
    // was added.
    if (Core::UI::ButtonBase* button = userIdButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void SettingsMenu::PreShow() {
    BrovanMenu::PreShow();
    Refresh();
}

void SettingsMenu::Refresh() {
    if (AudioSettingsWidget* widget = audioSettingsWidget.Get()) widget->Refresh();
    if (GameCenterWidget* widget = gameCenterWidget.Get()) widget->Refresh();
}

void SettingsMenu::CopyUserId() {
    // Copies the text on screen rather than reading the profile again, so the player gets exactly
    // the id shown. With no label, an empty string is copied.
    const Platform::UI::Text* label = userIdLabel.Get();
    if (services.clipboard) services.clipboard->SetText(label ? label->text : std::string());
    if (services.popup)
        services.popup->ShowMenu(Localization::GetText(COPIED_TITLE, "UI"), Localization::GetText(COPIED_MESSAGE, "UI"),
                                 Localization::GetText(ACCEPT, "UI"), nullptr, false, false, "");
}

} // namespace Tamsel::Brovan::Game::UI
