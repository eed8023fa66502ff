// The game runner: parses the command line, builds the project context and runs the frame loop.

#include "Apps/brovan/BootProgressPrinter.h"
#include "Apps/brovan/KernelDemo.h"
#include "Core/Frameworks/Assertion/AssertionSystemSettings.h"
#include "Core/Frameworks/Assertion/DiAssertionSystemInstaller.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace Platform;

struct Options {
    std::string dataDir;
    int frames = 0;
    bool framesGiven = false;
};

// Frames the runner allows the kernel demo when no frame count is given.
constexpr int demoFrameLimit = 60 * 60;

int Run(const Options& options) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Application::SetTargetFrameRate(60);

    Engine::World world;
    Engine::Preferences preferences(Engine::Preferences::DefaultFile());
    Tamsel::Frameworks::Assertion::Systems::AssertionSystemSettings assertionSettings;

    // The project context lives as long as the run; every scene's context comes and goes with its scene.
    Contexts::ProjectContext context(world);
    DI::DiContainer& project = context.container();
    project.Bind<Engine::Preferences>().FromInstance(preferences);
    project.Bind<Tamsel::Frameworks::Assertion::Systems::AssertionSystemSettings>().FromInstance(assertionSettings);
    // Analytics services are not on this machine: events are recorded and dropped with the run.
    project.BindInterfacesAndSelfTo<Tamsel::Analytics::RecordingAnalyticsProvider>().AsSingle();
    context.Install<Tamsel::Messaging::DIMessageBusInstaller>();
    context.Install<Tamsel::Frameworks::Assertion::Installers::DiAssertionSystemInstaller>();
    Brovan::App::KernelDemo demo;
    std::string error;
    if (!demo.Compose(context, error)) {
        std::fprintf(stderr, "brovan: %s\n", error.c_str());
        return 1;
    }
    Brovan::App::BootProgressPrinter printer(world, *demo.kernel());
    context.Start();

    int frames = options.frames;
    bool finished = true;
    if (!options.framesGiven) {
        const std::int64_t first = world.time().frameCount();
        finished = world.RunUntil([&demo] { return demo.Finished(); }, demoFrameLimit);
        frames = static_cast<int>(world.time().frameCount() - first);
    } else {
        world.Run(frames);
    }
    Engine::ApplicationEvents::Of(world).Quit();
    context.Dispose();
    if (!finished) {
        std::fprintf(stderr, "brovan: the kernel demo did not finish within %d frames\n", demoFrameLimit);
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
                   "how many frames to run (by default, until the kernel demo has changed scenes)")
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
