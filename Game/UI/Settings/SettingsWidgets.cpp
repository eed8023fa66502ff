/*
 * Connects the switches and buttons of the settings menu to the event listener, the audio services
 * and the localization. Initialize stores the collaborators, hooks up the controls and, where
 * there is a state to show, ends in Refresh. Refresh reads that state afresh from the preferences,
 * the services or the current language, and sets switches without notifying, so showing a state
 * never counts as a flip by the player. Dispose unhooks the controls and has to run while the
 * widget still exists, since the callbacks capture it.
 */
#include "Game/UI/Settings/SettingsWidgets.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Game/Audio/IMusicService.h"
#include "Game/UI/Settings/ISettingsMenuEventsListener.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Localization/Localization.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

void GameCenterWidget::Initialize(ISettingsMenuEventsListener* eventsListener,
                                  const Platform::Engine::Preferences* savedState) {
    listener = eventsListener;
    preferences = savedState;
    if (Platform::UI::Toggle* on = toggle.Get())
        toggleListener = on->onValueChanged.AddListener([this](bool isOn) {
            if (listener) listener->OnGameCenterToggleChangeValue(isOn);
        });
    Refresh();
}

// A saved value other than 1, or no preferences at all, shows the switch off. A later call puts
// the switch back to the saved state, whatever position a tap has left it in.
void GameCenterWidget::Refresh() {
    const bool authenticated =
        preferences &&
        preferences->GetInt(tamsel::authentication::AuthenticationPreferences::HasBeenAuthenticated) == 1;
    if (Platform::UI::Toggle* on = toggle.Get()) on->SetIsOnWithoutNotify(authenticated);
}

void GameCenterWidget::Dispose() {
    if (Platform::UI::Toggle* on = toggle.Get()) on->onValueChanged.RemoveListener(toggleListener);
    listener = nullptr;
}

void AudioSettingsWidget::Initialize(Audio::IMusicService* musicService, Core::Audio::ISoundService* soundService) {
    music = musicService;
    sound = soundService;
    if (Platform::UI::Toggle* on = musicToggle.Get())
        musicListener = on->onValueChanged.AddListener([this](bool isOn) {
            // The switch means audible and the service stores muted, so the value is inverted:
            // isOn false gives SetMuted(true).
            if (music) music->SetMuted(!isOn);
        });
    if (Platform::UI::Toggle* on = soundToggle.Get())
        soundListener = on->onValueChanged.AddListener([this](bool isOn) {
            if (sound) sound->SetMuted(!isOn);
        });
    Refresh();
}

void AudioSettingsWidget::Refresh() {
    // A missing service shows as off.
    if (Platform::UI::Toggle* on = musicToggle.Get()) on->SetIsOnWithoutNotify(music && !music->IsMuted());
    if (Platform::UI::Toggle* on = soundToggle.Get()) on->SetIsOnWithoutNotify(sound && !sound->IsMuted());
}

void AudioSettingsWidget::Dispose() {
    if (Platform::UI::Toggle* on = musicToggle.Get()) on->onValueChanged.RemoveListener(musicListener);
    if (Platform::UI::Toggle* on = soundToggle.Get()) on->onValueChanged.RemoveListener(soundListener);
    music = nullptr;
    sound = nullptr;
}

void LanguageSettingsWidget::Initialize() {
    if (Core::UI::ButtonBase* button = nextLanguageButton.Get()) {
        button->Initialize();
        button->onClick.AddListener([this] { SwitchToNext(); });
    }
    // The listener also covers a language change made elsewhere, so SwitchToNext needs no Refresh
    // of its own.
    languageListener =
        Localization::AddLanguageChangedListener([this](Platform::Localization::LanguageCode) { Refresh(); });
    Refresh();
}

void LanguageSettingsWidget::Refresh() {
    if (Platform::UI::Text* label = languageLabel.Get())
        label->text = Localization::GetText(
            Core::Game::Utils::StringExtensions::FillPlaceholders(
                LANGUAGE_KEY_FORMAT, {std::string(Platform::Localization::ToString(Localization::CurrentLanguage()))}),
            "UI");
}

// Wraps around: with EN and FR in the list and FR current, there is no entry after it, so front()
// gives EN. A current language that is not in the list also leads to the first, and a list holding
// just the current language switches nothing.
void LanguageSettingsWidget::SwitchToNext() {
    const auto languages = Localization::Languages();
    if (languages.empty()) return;
    auto at = std::find(languages.begin(), languages.end(), Localization::CurrentLanguage());
    const auto next = at == languages.end() || at + 1 == languages.end() ? languages.front() : *(at + 1);
    if (next != Localization::CurrentLanguage()) Localization::SwitchLanguage(next);
}

void LanguageSettingsWidget::Dispose() {
    if (Core::UI::ButtonBase* button = nextLanguageButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->Dispose();
    }
    // -1 marks no subscription, so a second Dispose does not remove the listener twice.
    if (languageListener >= 0) Localization::RemoveLanguageChangedListener(languageListener);
    languageListener = -1;
}

void SupportWidget::Initialize(ISettingsMenuEventsListener* eventsListener) {
    listener = eventsListener;
    if (Core::UI::ButtonBase* button = contactButton.Get()) {
        button->Initialize();
        button->onClick.AddListener([this] {
            if (listener) listener->OnContactButtonClick();
        });
    }
}

void SupportWidget::Dispose() {
    if (Core::UI::ButtonBase* button = contactButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->Dispose();
    }
    listener = nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
