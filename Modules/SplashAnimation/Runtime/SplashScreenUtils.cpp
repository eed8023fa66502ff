/*
 * Reads and writes the active splash id as one string preference; both directions share the same
 * key, so an id set here is the one read back.
 */
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"

#include "Platform/Engine/Preferences.h"

namespace Tamsel::Brovan::SplashScreen {

std::string SplashScreenUtils::ActiveSplashID(const Platform::Engine::Preferences& preferences) {
    return preferences.GetString(ActiveSplashIDKey, "");
}

void SplashScreenUtils::SetActiveSplashID(Platform::Engine::Preferences& preferences, std::string_view id) {
    preferences.SetString(ActiveSplashIDKey, id);
}

} // namespace Tamsel::Brovan::SplashScreen
