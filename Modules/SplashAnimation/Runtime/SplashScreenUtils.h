#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {
class Preferences;
}

namespace Tamsel::Brovan::SplashScreen {

// The splash animation the next start plays, kept in the preferences: the season's id while a season runs
// (the season module sets it when a season starts and empties it when the post-season ends), else empty.
class SplashScreenUtils {
public:
    static constexpr std::string_view ActiveSplashIDKey = "ActiveSplashID";

    // Empty when none was kept.
    static std::string ActiveSplashID(const Platform::Engine::Preferences& preferences);
    static void SetActiveSplashID(Platform::Engine::Preferences& preferences, std::string_view id);
};

} // namespace Tamsel::Brovan::SplashScreen
