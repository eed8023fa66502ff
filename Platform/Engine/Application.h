#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// Process-wide facts of the application: the build flavour, the frame-rate target and its folders.
class Application {
public:
    // The development-build flag; its default comes from the build configuration.
    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool value);

    // The frame rate the loop aims for; -1 leaves it to the platform (the loop then uses 60).
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);

    // The app's data folder for saves, preferences and downloads: the override when one is set, else
    // $XDG_DATA_HOME/brovan, else ~/.local/share/brovan. Created on first use, with the folders missing above it,
    // for the owner alone.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The root of the built-in resources (the Data/ folder): $BROVAN_DATA_DIR, else the source tree's.
    static std::filesystem::path dataPath();
    static void SetDataPath(const std::filesystem::path& path);

    // The app's version text as the store shows it ("0.1" unless set).
    static std::string version();
    static void SetVersion(std::string_view value);

    // Opens an address with the platform's link opener. There is none headless: the address is logged and
    // kept, for front ends and tests to read.
    static void OpenURL(std::string_view url);
    static std::vector<std::string> openedURLs();
    static void ClearOpenedURLs();
};

} // namespace Platform::Engine
