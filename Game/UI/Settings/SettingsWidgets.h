#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core::Audio {
class ISoundService;
}
namespace Tamsel::Brovan::Game::Audio {
class IMusicService;
}

namespace Tamsel::Brovan::Game::UI {

class ISettingsMenuEventsListener;

// The platform sign-in switch: shows the sign-in state saved at the last attempt ("HasBeenAuthenticated");
// only the player's flips reach the listener.
class GameCenterWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Toggle> toggle;

    static void DescribeFields(Platform::Fields::Fields<GameCenterWidget>& f) {
        f("toggle", &GameCenterWidget::toggle).Required();
    }

    void Initialize(ISettingsMenuEventsListener* listener, const Platform::Engine::Preferences* preferences);
    void Refresh();
    void Dispose();

private:
    ISettingsMenuEventsListener* listener = nullptr;
    const Platform::Engine::Preferences* preferences = nullptr;
    int toggleListener = 0;
};

// The music and sound switches: on while not muted; a flip mutes or unmutes its service.
class AudioSettingsWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Toggle> musicToggle;
    Platform::Engine::Ref<Platform::UI::Toggle> soundToggle;

    static void DescribeFields(Platform::Fields::Fields<AudioSettingsWidget>& f) {
        f("musicToggle", &AudioSettingsWidget::musicToggle);
        f("soundToggle", &AudioSettingsWidget::soundToggle);
    }

    void Initialize(Audio::IMusicService* music, Core::Audio::ISoundService* sound);
    void Refresh();
    void Dispose();

private:
    Audio::IMusicService* music = nullptr;
    Core::Audio::ISoundService* sound = nullptr;
    int musicListener = 0;
    int soundListener = 0;
};

// The language: its name in the current language, and a button that switches to the next language with a
// table (after the last, the first). Every keyed label follows the switch.
class LanguageSettingsWidget : public Platform::Engine::Component {
public:
    static constexpr const char* LANGUAGE_KEY_FORMAT = "UI_LANGUAGE_{0}";

    Platform::Engine::Ref<Platform::UI::Text> languageLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> nextLanguageButton;

    static void DescribeFields(Platform::Fields::Fields<LanguageSettingsWidget>& f) {
        f("languageLabel", &LanguageSettingsWidget::languageLabel);
        f("nextLanguageButton", &LanguageSettingsWidget::nextLanguageButton);
    }

    void Initialize();
    void Refresh();
    void Dispose();

private:
    void SwitchToNext();

    int languageListener = -1;
};

// The support button, which asks the listener for the help desk.
class SupportWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> contactButton;

    static void DescribeFields(Platform::Fields::Fields<SupportWidget>& f) {
        f("contactButton", &SupportWidget::contactButton).Required();
    }

    void Initialize(ISettingsMenuEventsListener* listener);
    void Dispose();

private:
    ISettingsMenuEventsListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
