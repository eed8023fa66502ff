/*
 * Declares the settings menu as a set of references to its widgets, which the scene data fills in,
 * and a set of services, which the container fills in. Both must be in place before the menu
 * initialises, because that is when widgets receive their services and listener. The menu handles
 * copying the id itself and leaves sign-in and support to the listener.
 */
#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Settings/SettingsWidgets.h"
#include "Platform/UI/Text.h"

namespace Platform::Clipboard {
class IClipboard;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core {
class GameSettings;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Brovan::Game::UI {

class IGenericPopupController;
class ISettingsMenuEventsListener;

// Sound, language, support, the platform sign-in switch, the player's id (copied with a tap) and the app's
// version.
class SettingsMenu : public BrovanMenu {
public:
    // Localization keys, looked up in the "UI" table. ACCEPT is also used by the settings
    // controller for its own popups, so changing it affects both.
    static constexpr const char* COPIED_TITLE = "UI_USER_ID_COPIED_TITLE";
    static constexpr const char* COPIED_MESSAGE = "UI_USER_ID_COPIED_DESC";
    static constexpr const char* ACCEPT = "UI_ACCEPT";

    // Any of these may be unset: none is marked Required below, and the menu's code checks each
    // one before using it. A layout can therefore leave out a widget.
    Platform::Engine::Ref<GameCenterWidget> gameCenterWidget;
    Platform::Engine::Ref<AudioSettingsWidget> audioSettingsWidget;
    Platform::Engine::Ref<LanguageSettingsWidget> languageSettingsWidget;
    Platform::Engine::Ref<SupportWidget> supportWidget;
    Platform::Engine::Ref<Core::UI::ButtonBase> userIdButton;
    Platform::Engine::Ref<Platform::UI::Text> userIdLabel;
    Platform::Engine::Ref<Platform::UI::Text> versionLabel;

    // The strings are the field names that a layout's data uses, so renaming one breaks the
    // layouts that set it. The base menu's fields are described first.
    static void DescribeFields(Platform::Fields::Fields<SettingsMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("gameCenterWidget", &SettingsMenu::gameCenterWidget);
        f("audioSettingsWidget", &SettingsMenu::audioSettingsWidget);
        f("languageSettingsWidget", &SettingsMenu::languageSettingsWidget);
        f("supportWidget", &SettingsMenu::supportWidget);
        f("userIdButton", &SettingsMenu::userIdButton);
        f("userIdLabel", &SettingsMenu::userIdLabel);
        f("versionLabel", &SettingsMenu::versionLabel);
    }

    // Borrowed pointers, null where nothing is bound; the menu deletes none of them. Inject fills
    // the struct by position, so adding or moving a field means changing that list as well.
    struct Services {
        const Core::User::UserModel* profile = nullptr;
        const Core::GameSettings* settings = nullptr;
        const Platform::Engine::Preferences* preferences = nullptr;
        Audio::IMusicService* music = nullptr;
        Core::Audio::ISoundService* sound = nullptr;
        Platform::Clipboard::IClipboard* clipboard = nullptr;
        IGenericPopupController* popup = nullptr;
    };

    void Inject(Platform::DI::DiContainer& container) override;
    // Lets a caller supply the services directly, without a container. It replaces the whole set,
    // so a field left out becomes null.
    void InjectServices(const Services& bound) { services = bound; }
    // Before initialising: who hears the sign-in switch and the support button.
    void SetListener(ISettingsMenuEventsListener* eventsListener) { listener = eventsListener; }

    // The sign-in switch and the audio switches as they are now.
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

private:
    void CopyUserId();

    Services services;
    // Not owned, and must outlive the widgets that are given it when the menu initialises.
    ISettingsMenuEventsListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
