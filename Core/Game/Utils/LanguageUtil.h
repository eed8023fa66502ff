#pragma once

#include "Platform/Engine/SystemLanguage.h"
#include "Platform/Localization/LanguageCode.h"

namespace Tamsel::Core::Game::Utils {

// The device's language and the localisation language it maps to.
class LanguageUtil {
public:
    // The engine's member named exactly as the English display name of the device locale's language, with
    // that name logged; English, with a log line, when no member has that name.
    static Platform::Engine::SystemLanguage GetDeviceLanguage();
    // Spanish, Catalan and Basque give ES; French FR; German DE; every other language EN.
    static Platform::Localization::LanguageCode GetLanguageCode(Platform::Engine::SystemLanguage language);
};

} // namespace Tamsel::Core::Game::Utils
