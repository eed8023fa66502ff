/*
 * Builds a simulated world and project context, composes the game against a local server and steps
 * it for a test. The constructor prepares the world and registries, Start brings up the server,
 * composes and starts, and the waiting methods then step frames. Waits are bounded either by a
 * frame count or by wall-clock time. An end-of-frame handler compares the splash tip and scene
 * with the last ones seen and traces the changes.
 */
#include "Game/Root/Testing/PlayTest.h"

#include "BaseGame/UI/SplashScreen.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Kernel/SceneModel.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/Assets/TemplateFiles.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/WallClockWait.h"

#include <cmath>
#include <utility>

namespace Tamsel::Brovan::Game::Testing {

using Platform::SceneManagement::SceneManager;

namespace {
constexpr int FrameRate = 60;
constexpr int GameSceneId = 1;
} // namespace

PlayTest::PlayTest(Options options)
    : options(std::move(options)), folder_(this->options.folder.empty() ? ownFolder.path() : this->options.folder),
      project_(context, this->options.seed) {
    // The parameter was moved from in the initialiser list, so the body reads this->options. The
    // folder is already settled there: the given one, or the temporary one if that is empty.
    Platform::Engine::Application::SetPersistentDataPath(folder_);
    Platform::Engine::Application::SetTargetFrameRate(FrameRate);
    world_.SetClockMode(Platform::Engine::World::ClockMode::Simulated);
    Composition::BrovanProject::RegisterTypes(components, installers);
    SceneManager& scenes = SceneManager::Of(world_);
    scenes.SetRegistry(components);
    scenes.SetInstallerRegistry(installers);
    scenes.SetSource([](std::string_view name) { return SceneManager::FromDataFolder(name); });
    // Without a trace the observer stays 0, which the destructor reads as no handler to remove.
    if (this->options.trace)
        observer = world_.AddFrameHandler([this] { Observe(); }, Platform::Engine::FramePhase::EndOfFrame);
}

PlayTest::~PlayTest() {
    // The handler captures this, so it goes first; the context is then disposed while the world
    // and the project, both members, still exist.
    if (observer) world_.RemoveFrameHandler(observer);
    context.Dispose();
}

bool PlayTest::Start() {
    Core::CoreServerSettings* settings = project_.ServerSettings();
    if (!settings) {
        error_ = "the server settings are refused (see the log)";
        return false;
    }
    server_ = options.server ? options.server
                             : std::make_shared<Core::Tests::LocalGameServer>(
                                   settings->serverHash(), Core::Tests::LocalGameServer::DemoBundleText(),
                                   options.serverArguments);
    if (!server_->started()) {
        error_ = "the local game server did not start";
        return false;
    }
    // The address is set before Compose and context.Start, so the game starts with the local
    // server in its settings.
    settings->UseServer(server_->baseUrl());
    if (options.bind) options.bind(context.container());
    if (!project_.Compose(error_)) return false;
    // The template files are read with the harness's components, as its scenes are.
    Platform::Assets::UseTemplateFiles(world_, components);
    context.Start();
    return true;
}

bool PlayTest::RunUntil(const std::function<bool()>& condition, int limit) { return world_.RunUntil(condition, limit); }

void PlayTest::Run(int frames) { world_.Run(frames); }

// Rounds up, so the frames cover at least the time asked: 0.5 seconds gives 30, and 0.51 gives
// 30.6, hence 31.
int PlayTest::Frames(double seconds) { return static_cast<int>(std::ceil(seconds * FrameRate)); }

bool PlayTest::InGame() const {
    Core::Kernel* kernel = project_.kernel();
    // The kernel may not exist yet, and during a main scene change the current scene does not
    // count as entered.
    if (!kernel || kernel->changingMainScene || !kernel->currentScene || kernel->currentScene->id != GameSceneId)
        return false;
    Core::SceneController* controller =
        kernel->currentScene->sceneController(const_cast<Platform::Engine::World&>(world_));
    return controller && controller->enterTasks && controller->enterTasks->bootCompleted();
}

bool PlayTest::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return Platform::Testing::WaitOnWallClock(
        condition, [this] { world_.Step(); }, limit);
}

bool PlayTest::RunUntilInGame(std::chrono::milliseconds limit) {
    return WaitUntil([this] { return InGame(); }, limit);
}

Platform::DI::DiContainer& PlayTest::project() { return context.container(); }

Platform::DI::DiContainer* PlayTest::game() {
    Platform::Engine::Scene* scene = world_.GetSceneByName("Brovan - Game");
    return scene ? SceneManager::Of(world_).ContainerFor(*scene) : nullptr;
}

// Dereferences without a check, so call it only once the project has a kernel; InGame and Observe
// handle its absence themselves.
Core::Kernel& PlayTest::kernel() const { return *project_.kernel(); }

void PlayTest::Observe() {
    // An empty tip key is skipped, and a tip that stays up over many frames is traced once.
    if (auto* splash = world_.FindObjectOfType<Tamsel::Game::UI::SplashScreen>(true);
        splash && !splash->tipKey().empty() && splash->tipKey() != lastTip) {
        lastTip = splash->tipKey();
        trace_.push_back("tip " + lastTip);
    }
    Core::Kernel* kernel = project_.kernel();
    // No kernel, no scene or a change under way gives -1, which is never traced and leaves
    // lastScene alone. Going 1, 0, 1 writes three entries, but re-entering scene 1 straight from
    // scene 1 writes no second one.
    const int scene = kernel && kernel->currentScene && !kernel->changingMainScene ? kernel->currentScene->id : -1;
    if (scene >= 0 && scene != lastScene) {
        lastScene = scene;
        trace_.push_back("scene " + std::to_string(scene));
    }
}

} // namespace Tamsel::Brovan::Game::Testing
