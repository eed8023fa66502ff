/*
 * Fills a label with the text of its key and refills it as the language changes. Enabling starts
 * the listener; disabling or destroying ends it. Start and the change notices both go through
 * Localize, which records the language it filled in, so a later enable can tell stale text.
 */
#include "Core/Game/UI/TextLocalize.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Core::UI {

using Platform::Localization::Localization;

void TextLocalize::Start() { Localize(); }

void TextLocalize::OnEnable() {
    // Only an enabled label hears the changes; one that missed a change catches up here.
    if (languageListener < 0)
        languageListener = Localization::AddLanguageChangedListener(
            [this](Platform::Localization::LanguageCode code) { ChangedLanguage(code); });
    // Before the first fill nothing is recorded, and the fill is left to Start.
    if (_lastLanguageCode && *_lastLanguageCode != Localization::CurrentLanguage()) Localize();
}

void TextLocalize::OnDisable() { StopListening(); }

void TextLocalize::OnDestroy() { StopListening(); }

void TextLocalize::StopListening() {
    if (languageListener >= 0) Localization::RemoveLanguageChangedListener(languageListener);
    // Back to -1, so a destroy after a disable does not remove the listener twice.
    languageListener = -1;
}

void TextLocalize::Localize() {
    const std::string text = key.empty()     ? std::string()
                             : sheet.empty() ? Localization::GetText(key)
                                             : Localization::GetText(key, sheet);
    if (Platform::UI::Text* label = gameObject().GetComponent<Platform::UI::Text>()) label->text = text;
    _lastLanguageCode = Localization::CurrentLanguage();
}

void TextLocalize::SwitchLanguage(Platform::Localization::LanguageCode) { Localize(); }

void TextLocalize::ChangedLanguage(Platform::Localization::LanguageCode) { Localize(); }

} // namespace Tamsel::Core::UI
