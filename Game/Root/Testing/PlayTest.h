#pragma once

#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Composition/BrovanProject.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class Kernel;
}

namespace Tamsel::Brovan::Game::Testing {

// The composed game as the runner plays it, for play tests: BrovanProject::Compose over the shipped settings
// and scene data, against the local game server, in a data folder (its own unless given one), with a fixed frame
// time (every frame lasts one step of the target frame rate, 60 a second) and the game's random source seeded.
// Tests script it (scene changes, bus events, application pauses) and step it until a condition or a bound.
//
// The trace holds what the game shows that its draws decide ("tip UI_TIP_4" when the splash changes its tip)
// and each scene the kernel enters ("scene 1"), in order.
class PlayTest {
public:
    struct Options {
        std::uint64_t seed = 1;
        // The data folder (the save, the preferences); empty for one of the test's own. Runs given one folder
        // play on one device, one after the other.
        std::filesystem::path folder{};
        // Bindings of the test's own in the project context, made before the game is composed (e.g. recording
        // systems, which the scenes' stand-ins then give way to).
        std::function<void(Platform::DI::DiContainer&)> bind{};
        // The local server to play against, which knows the players of the runs before (give it with the
        // folder); null for one of the run's own.
        std::shared_ptr<Core::Tests::LocalGameServer> server{};
        // The options of the run's own server (e.g. "--sales" and its schedule).
        std::vector<std::string> serverArguments{};
        // Keeps the trace; off for benches, which time the game alone (the runner keeps none).
        bool trace = true;
    };

    explicit PlayTest(Options options);
    PlayTest() : PlayTest(Options{}) {}
    ~PlayTest();
    PlayTest(const PlayTest&) = delete;
    PlayTest& operator=(const PlayTest&) = delete;

    // Composes and starts the game; false, with error(), when the server or the composition fails.
    bool Start();
    const std::string& error() const { return error_; }

    // Steps frames until the condition holds (checked after each frame); false when `limit` frames pass first.
    bool RunUntil(const std::function<bool()>& condition, int limit);
    void Run(int frames);
    // The frames of that much game time.
    static int Frames(double seconds);

    // For waits on the server, which answers in wall time: steps frames until the condition holds (checked
    // before each frame); false when `limit` of wall-clock time passes first. A loaded machine slows the
    // server's answers, not the frames, so a bound in frames could run out before an answer came.
    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = DefaultServerWait);

    // The kernel stands in the game scene, entered and set up (its enter steps done).
    bool InGame() const;
    // Steps until the game has started (the boot and the login wait on the server), at most `limit` of
    // wall-clock time.
    bool RunUntilInGame(std::chrono::milliseconds limit = DefaultServerWait);

    static constexpr std::chrono::milliseconds DefaultServerWait{30000};

    Platform::Engine::World& world() { return world_; }
    Platform::DI::DiContainer& project();
    // The game scene's context; null while the scene is not loaded.
    Platform::DI::DiContainer* game();
    Core::Kernel& kernel() const;
    Core::Tests::LocalGameServer& server() { return *server_; }
    const std::shared_ptr<Core::Tests::LocalGameServer>& sharedServer() const { return server_; }
    const std::vector<std::string>& trace() const { return trace_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    void Observe();

    Options options;
    std::string error_;
    Platform::Testing::TemporaryFolder ownFolder{"brovan_playtest"};
    std::filesystem::path folder_;
    Platform::SceneData::ComponentRegistry components;
    Platform::Contexts::InstallerRegistry installers;
    Platform::Engine::World world_;
    Platform::Contexts::ProjectContext context{world_};
    Composition::BrovanProject project_;
    std::shared_ptr<Core::Tests::LocalGameServer> server_;
    std::vector<std::string> trace_;
    std::string lastTip;
    int lastScene = -1;
    int observer = 0;
};

} // namespace Tamsel::Brovan::Game::Testing
