#pragma once

#include "Platform/Engine/SystemLanguage.h"

#include <string>
#include <string_view>

namespace Platform::Engine {

// Facts of the device the game runs on. On a desktop the default locale comes from the environment (LC_ALL,
// then LC_MESSAGES, then LANG: "es_ES.UTF-8" is the locale "es-ES"); "C", "POSIX" or nothing give "en-US".
// Front ends and tests may set it. Main thread only.
class Device {
public:
    // The default locale as a language tag: a lower-case language code, then "-" and the region when known.
    static std::string locale();
    // Sets the locale; environment forms ("pt_BR.UTF-8") are accepted and normalised ("pt-BR").
    static void SetLocale(std::string_view tag);
    // Back to the environment's locale.
    static void ResetLocale();

    // The locale's language code ("es").
    static std::string languageCode();
    // The English display name of the locale's language ("Spanish"), as the platform names it; the code
    // itself for a language it has no name for.
    static std::string languageDisplayName();
    // The engine's member for the locale's language; Unknown when it has none.
    static SystemLanguage systemLanguage();

    // The tag of an environment locale or tag; "en-US" for "C", "POSIX" or an empty text.
    static std::string NormalizeLocale(std::string_view value);
};

} // namespace Platform::Engine
