/*
 * Turns a dialog resource into a list of lines and plays them from a routine on the world's
 * scheduler. Launch checks the path, loads and splits the text, then starts Run, which records a
 * line and waits a frame before the next.
 */
#include "Game/DialogFromFile/DialogFromFileSystem.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"

#include <optional>

namespace Tamsel::Brovan::Game::DialogFromFile {

DialogFromFileSystem::DialogFromFileSystem(Platform::DI::DiContainer& container)
    : DialogFromFileSystem(container.Resolve<Platform::Engine::World>()) {}

// Run writes to this object's records after each wait, so its routines must end before the object
// does.
DialogFromFileSystem::~DialogFromFileSystem() { Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this); }

bool DialogFromFileSystem::IsConfinedPath(std::string_view path) {
    return !path.empty() && path.front() != '\\' && Platform::Engine::Resources::IsSafePath(path);
}

std::vector<std::string> DialogFromFileSystem::ScriptLines(std::string_view text) {
    // A byte order mark left in place would hide a "#" at the start of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        const bool blank = line.find_first_not_of(" \t\v\f") == std::string_view::npos;
        // The blank test comes first because front() needs a non-empty line. It also drops the
        // empty piece between "\r" and "\n": "a\r\n#b\r\nc" gives "a" and "c". An indented "#" is
        // not a comment.
        if (!blank && line.front() != '#') lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

void DialogFromFileSystem::Launch(std::string filename, std::function<void()> onFinished, bool) {
    launched.push_back(filename);
    std::vector<std::string> lines;
    if (!IsConfinedPath(filename)) {
        Platform::Engine::Log::Error("#Dialog# Refused dialog path '" + filename + "': it must stay in the resources");
    } else if (std::optional<std::string> text = Platform::Engine::Resources::LoadText(filename)) {
        lines = ScriptLines(*text);
    } else {
        Platform::Engine::Log::Error("ERROR LOADING DIALOG FROM FILE " + filename);
    }
    // Started even when the path was refused or the load failed, so that onFinished is still
    // called.
    Platform::Routines::RoutineScheduler::Of(world).StartOn(
        Platform::Routines::RoutineOwner(this), Run(std::move(filename), std::move(lines), std::move(onFinished)));
}

// Takes its arguments by value, since the coroutine outlives the call to Launch.
Platform::Routines::Routine DialogFromFileSystem::Run(std::string filename, std::vector<std::string> lines,
                                                      std::function<void()> onFinished) {
    for (const std::string& line : lines) {
        shown.push_back(filename + ": " + line);
        co_await Platform::Routines::NextFrame{};
    }
    if (onFinished) onFinished();
}

} // namespace Tamsel::Brovan::Game::DialogFromFile
