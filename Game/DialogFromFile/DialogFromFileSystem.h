#pragma once

#include "Platform/Common/RecentRecord.h"
#include "Platform/Routines/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::DialogFromFile {

// Runs dialog scripts ("Brovan/Dialogs/..." text resources). A name comes from the game data, so it must be a
// relative path that stays inside the resource folder: one with a ".." segment, a leading "/" or "\", a drive or
// a control character is refused (logged) and runs as an empty script. Until the dialog menus land, each line
// that is not a comment is shown by being recorded, one a frame; onFinished is called once the last has been.
class DialogFromFileSystem {
public:
    explicit DialogFromFileSystem(Platform::DI::DiContainer& container);
    explicit DialogFromFileSystem(Platform::Engine::World& world) : world(world) {}
    ~DialogFromFileSystem();
    DialogFromFileSystem(const DialogFromFileSystem&) = delete;
    DialogFromFileSystem& operator=(const DialogFromFileSystem&) = delete;

    void Launch(std::string filename, std::function<void()> onFinished, bool initializeDialog);

    // A relative resource path that cannot leave the resource folder.
    static bool IsConfinedPath(std::string_view path);
    // The lines of a script text that are not comments (empty or starting with "#").
    static std::vector<std::string> ScriptLines(std::string_view text);

    // The scripts launched, and "<script>: <line>" for each line shown.
    Platform::RecentRecord<std::string> launched;
    Platform::RecentRecord<std::string> shown;

private:
    Platform::Routines::Routine Run(std::string filename, std::vector<std::string> lines,
                                    std::function<void()> onFinished);

    Platform::Engine::World& world;
};

} // namespace Tamsel::Brovan::Game::DialogFromFile
