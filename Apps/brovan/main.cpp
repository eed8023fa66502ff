// The game runner: parses the command line, composes the project context and runs the frame loop.

#include "Apps/brovan/BootProgressPrinter.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Game/Composition/BrovanProject.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace Platform;
using Tamsel::Brovan::Game::Composition::BrovanProject;

struct Options {
    std::string dataDir;
    int frames = 0;
    bool framesGiven = false;
};

// Frames the runner allows the start-up when no frame count is given.
constexpr int startUpFrameLimit = 60 * 60;

// The kernel has left its initial scene for another, and that scene's enter steps have completed.
bool Started(const Tamsel::Core::Kernel& kernel, Engine::World& world) {
    if (kernel.changingMainScene || !kernel.currentScene || !kernel.settings) return false;
    if (kernel.currentScene->id == kernel.settings->initialSceneId) return false;
    Tamsel::Core::SceneController* controller = kernel.currentScene->sceneController(world);
    const Tamsel::Core::TaskManager* enter = controller ? controller->enterTasks.Get() : nullptr;
    return !enter || enter->bootCompleted();
}

int Run(const Options& options) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Application::SetTargetFrameRate(60);

    Engine::World world;
    BrovanProject::RegisterTypes(SceneData::ComponentRegistry::Global(), Contexts::InstallerRegistry::Global());
    // The project context lives as long as the run; every scene's context comes and goes with its scene.
    Contexts::ProjectContext context(world);
    BrovanProject project(context);
    // A refused file or scene is logged before it is reported: the first such line says why.
    std::string refusal;
    const int listener = Engine::Log::AddListener([&refusal](const Engine::LogMessage& line) {
        if (refusal.empty() && line.type == Engine::LogType::Error) refusal = line.message;
    });
    std::string error;
    const bool composed = project.Compose(error);
    Engine::Log::RemoveListener(listener);
    if (!composed) {
        std::fprintf(stderr, "brovan: %s\n", error.c_str());
        if (!refusal.empty()) std::fprintf(stderr, "brovan: %s\n", refusal.c_str());
        return 1;
    }
    Brovan::App::BootProgressPrinter printer(world, *project.kernel());
    context.Start();

    int frames = options.frames;
    bool finished = true;
    if (!options.framesGiven) {
        const std::int64_t first = world.time().frameCount();
        finished = world.RunUntil([&] { return Started(*project.kernel(), world); }, startUpFrameLimit);
        frames = static_cast<int>(world.time().frameCount() - first);
    } else {
        world.Run(frames);
    }
    Engine::ApplicationEvents::Of(world).Quit();
    context.Dispose();
    if (!finished) {
        std::fprintf(stderr, "brovan: the game did not start within %d frames\n", startUpFrameLimit);
        return 1;
    }

    std::printf("brovan: %d frames, %.3f s of game time, data in %s\n", frames, world.time().time(),
                Engine::Application::persistentDataPath().string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"brovan: the law-firm management game, headless"};
    Options options;
    app.add_option("--data-dir", options.dataDir, "the app's data folder (saves, preferences)");
    app.add_option("--frames", options.frames,
                   "how many frames to run (by default, until the game scene has started)")
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
        options.framesGiven = app.count("--frames") > 0;
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "brovan: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }

    try {
        return Run(options);
    } catch (const DI::ResolveError& e) {
        std::fprintf(stderr, "brovan: cannot compose the game: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brovan: %s\n", e.what());
        return 1;
    }
}
