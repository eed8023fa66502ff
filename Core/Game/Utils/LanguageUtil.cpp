/*
 * Maps the device locale to an engine language, and an engine language to one of four localisation
 * languages. Neither step reports a failure: a name or language without a match ends in English.
 */
#include "Core/Game/Utils/LanguageUtil.h"

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::Game::Utils {

using Platform::Engine::Log;
using Platform::Engine::SystemLanguage;
using Platform::Localization::LanguageCode;

SystemLanguage LanguageUtil::GetDeviceLanguage() {
    const std::string name = Platform::Engine::Device::languageDisplayName();
    Log::Info("Android locale detected: " + name);
    if (auto language = Platform::Engine::ParseSystemLanguage(name)) return *language;
    Log::Info("The device language cannot be mapped to the engine's language codes; using English");
    return SystemLanguage::English;
}

LanguageCode LanguageUtil::GetLanguageCode(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Spanish:
    case SystemLanguage::Catalan:
    case SystemLanguage::Basque: return LanguageCode::ES;
    case SystemLanguage::French: return LanguageCode::FR;
    case SystemLanguage::German: return LanguageCode::DE;
    // Also catches members added to SystemLanguage later, so a new localisation needs its own case
    // above.
    default: return LanguageCode::EN;
    }
}

} // namespace Tamsel::Core::Game::Utils
