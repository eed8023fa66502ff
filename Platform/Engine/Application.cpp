/*
 * Keeps the application's process-wide settings in one static record that the accessors read and
 * write. The two folders are resolved lazily: an empty path means none is chosen yet, so the first
 * read fills it from the environment or a fallback, and later reads return the stored path.
 */
#include "BrovanPaths.h"
#include "Platform/Engine/Application.h"

#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"

#include <cstdlib>

namespace Platform::Engine {
namespace {

struct ApplicationState {
    bool developmentBuild = BROVAN_DEVELOPMENT_BUILD;
    int targetFrameRate = -1;
    std::filesystem::path persistentDataPath;
    std::filesystem::path dataPath;
    std::string version = "0.1";
    std::vector<std::string> openedURLs;
};

// Built on the first call, so code that runs during static initialisation elsewhere can already
// use it.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset; XDG_DATA_HOME=/data gives /data/brovan.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brovan";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brovan";
    return std::filesystem::temp_directory_path() / "brovan";
}

} // namespace

bool Application::isDevelopmentBuild() { return State().developmentBuild; }
void Application::SetDevelopmentBuild(bool value) { State().developmentBuild = value; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int value) { State().targetFrameRate = value; }

// The folders are asked for on each call, not just the first, so a path set later gets its own
// too.
std::filesystem::path Application::persistentDataPath() {
    auto& state = State();
    if (state.persistentDataPath.empty()) state.persistentDataPath = DefaultDataFolder();
    // Saves, preferences and downloads: the player's alone.
    CreatePrivateFolders(state.persistentDataPath);
    return state.persistentDataPath;
}

// An empty path drops the override: the next read resolves the default again.
void Application::SetPersistentDataPath(const std::filesystem::path& path) { State().persistentDataPath = path; }

std::filesystem::path Application::dataPath() {
    auto& state = State();
    if (state.dataPath.empty()) {
        const char* env = std::getenv("BROVAN_DATA_DIR");
        // The environment wins; the macro of the same name is the path fixed at build time.
        state.dataPath = env && *env ? std::filesystem::path(env) : std::filesystem::path(BROVAN_DATA_DIR);
    }
    return state.dataPath;
}

void Application::SetDataPath(const std::filesystem::path& path) { State().dataPath = path; }

std::string Application::version() { return State().version; }
void Application::SetVersion(std::string_view value) { State().version = std::string(value); }

void Application::OpenURL(std::string_view url) {
    Log::Info("#Application# Open URL " + std::string(url));
    State().openedURLs.emplace_back(url);
}

std::vector<std::string> Application::openedURLs() { return State().openedURLs; }
void Application::ClearOpenedURLs() { State().openedURLs.clear(); }

} // namespace Platform::Engine
