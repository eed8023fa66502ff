#pragma once

#include "Platform/Localization/LanguageCode.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class Preferences;
}

namespace Platform::Localization {

// The localisation package: texts by key and sheet in the current language, a list of languages and a
// switch between them.
//
// Each language's table is one resource, "Localization/<CODE>" under the data folder (Data/Localization/EN.json):
// a JSON object of sheets ("UI", "COMMON", "ZONES", "CASES", "DIALOG", "CHARACTERS", ...), each an object
// from key to text. The package starts in English, reading its table at first use. A key without a text in
// the current language comes back as the key itself. Main thread only.
class Localization {
public:
    using LanguageChangedListener = std::function<void(LanguageCode)>;

    // The text of `key` in `sheet`; the key itself when there is none.
    static std::string GetText(std::string_view key, std::string_view sheet);
    // Whether `sheet` has a text for `key` in the current language.
    static bool HasText(std::string_view key, std::string_view sheet);
    // The text of `key` in the first sheet that has it (UI, COMMON, ZONES, CASES, DIALOG, CHARACTERS, then the
    // others by name); the key itself when none has it.
    static std::string GetText(std::string_view key);

    static LanguageCode CurrentLanguage();
    // The languages that have a table, in the order of LanguageCode.
    static std::vector<LanguageCode> Languages();

    // Reads the language's table and makes it current, and keeps its name in the preferences store when one is
    // set. False, with an error logged and nothing changed, when the table is missing or unreadable. Listeners
    // hear of a change of language, after it is made.
    static bool SwitchLanguage(LanguageCode code);

    // The key-value store the package keeps its language in, under LanguagePreferenceKey; none unless set. The
    // store must outlive its use here (set it back to null before it goes).
    static void SetPreferences(Engine::Preferences* store);
    static constexpr std::string_view LanguagePreferenceKey = "Localization.Language";
    // The language name the package last kept in its store ("ES"); empty without a store or a kept name.
    static std::string StoredLanguage();

    // Returns an id for RemoveLanguageChangedListener.
    static int AddLanguageChangedListener(LanguageChangedListener listener);
    static void RemoveLanguageChangedListener(int id);

    // Forgets the tables read and goes back to English without telling the listeners; for tests and tools
    // that change the data folder.
    static void Reset();
};

} // namespace Platform::Localization
