// The walk demo: units walking between random free cells of an ASCII map, printed as ASCII frames.

#include "Apps/walkdemo/WalkDemo.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Fills the options from the command line, starting from the defaults in WalkDemoOptions, and
// returns the demo's result. A bad command line gives 2, which keeps it apart from the 1 that Run
// returns for an unusable map.
int main(int argc, char** argv) {
    CLI::App app{"walkdemo: units walking across a walkable grid, printed as ASCII frames"};
    Brovan::WalkDemo::WalkDemoOptions options;
    app.add_option("--map", options.map, "the walkable grid, by resource path under Data/")->capture_default_str();
    // Both ends of the range are accepted; with 0 units the demo still steps its frames and prints
    // the bare map.
    app.add_option("--units", options.units, "how many units walk (at most 2500 get a walk slot)")
        ->check(CLI::Range(0, 10000))
        ->capture_default_str();
    app.add_option("--frames", options.frames, "how many frames to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--every", options.every, "a picture every this many frames (0: none)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--seed", options.seed, "the random seed of the targets and speeds")->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "walkdemo: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }
    Platform::Engine::Application::SetTargetFrameRate(60);
    // Only warnings and errors reach the console: the frames are the output.
    Platform::Engine::Log::SetConsoleMinimum(Platform::Engine::LogType::Warning);
    return Brovan::WalkDemo::WalkDemo(options).Run(stdout);
}
