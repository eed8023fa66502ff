// The game runner: parses the command line, starts the local game server unless told another, composes the
// project context, boots the game and plays it for the time asked, then prints a summary.
//
// Unless --real-time, frames run as fast as they can, the boot's animations and waits included; only while the
// kernel's boot steps run with a request to the world outside the game open (the server, the geo-IP service,
// downloads) do the frames keep the pace of the wall clock, so that what waits for a reply in game seconds
// waits as long as the reply takes. Before it ends, the runner waits (on the wall clock, bounded) for the server calls
// still under way, so that their replies are handled (a save's reply stores the time of the last server copy).

#include "Apps/Runner/ServerAddress.h"
#include "Apps/brovan/AnalyticsLines.h"
#include "Apps/brovan/BootProgressPrinter.h"
#include "Apps/brovan/FirmPlay.h"
#include "Apps/brovan/NotificationLines.h"
#include "Apps/brovan/OutsidePace.h"
#include "Apps/brovan/QuestsPlay.h"
#include "Apps/brovan/ShopOption.h"
#include "Apps/brovan/StartUpMenus.h"
#include "Apps/brovan/StorePlay.h"
#include "Apps/brovan/TapOption.h"
#include "Apps/brovan/VideoPlay.h"
#include "Apps/brovan/ViewOption.h"
#include "Apps/brovan/ZoneBuildOption.h"
#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodesInverse.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/LocalServer/LocalServerProcess.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/Events/CallProxyErrorEvent.h"
#include "Core/Game/Server/Events/CallServerErrorEvent.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/Server/Events/OnCallBaseOk.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Server/SecretSettings.h"
#include "Game/Composition/BrovanProject.h"
#include "Game/Root/GameSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/savecore/Runtime/Primary/SaveServiceBase.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/FileNotificationScheduler.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDescriber.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Platform;
using Tamsel::Brovan::Game::Composition::BrovanProject;

// Game time played after the start when neither a frame count nor a play time is given: long enough for the
// first clients to come, be served and pay.
constexpr double defaultGameSeconds = 300.0;
// Wall-clock seconds the runner allows the start-up when not told otherwise.
constexpr double defaultBootSeconds = 180.0;
// Wall-clock seconds the runner waits at the end for the server calls under way: one request's time-out and
// a little more, so that the call has its reply or has given up.
constexpr double callsWaitSeconds = 35.0;
constexpr int targetFrameRate = 60;

struct Options {
    std::string dataDir;
    std::string server;
    int frames = 0; // when given, instead of a play time
    double gameSeconds = defaultGameSeconds;
    double bootSeconds = defaultBootSeconds;
    bool realTime = false;
    bool dumpScenes = false;
    bool dumpUI = false;
    std::string buildZone;                     // a zone to build, as the build menu's button would, before play
    std::string buyInApp;                      // an in-app row to buy, as the shop would, before play
    std::string shop;                          // a shop section to open and print, before play
    std::string video;                         // the context of a video to ask for, as its button would, before play
    std::vector<std::string> taps;             // canvas paths or "zone:ID", tapped in turn before play
    std::optional<int> openedFromNotification; // the scheduled notification the app is opened from
    std::optional<std::uint64_t> seed;         // the game's random source; from the clock when not given
    bool view = false;                         // the page on loopback; plays in real time until Ctrl-C
    int viewPort = 0;                          // its port; a free one when 0
    bool playTimeGiven = false;                // --frames or --game-seconds
};

// The kernel has left its initial scene for another, and that scene's enter steps have completed.
// Whether the game plays: the kernel's scene (past the initial one) has ended its enter steps. The run asks every
// frame, so the scene's controller is found by name once per scene and held by its liveness-checked reference: a
// search of the whole world each frame cost a third of the frame.
class StartWatch {
public:
    explicit StartWatch(Engine::World& world) : world(world) {}

    bool operator()(const Tamsel::Core::Kernel& kernel) {
        if (kernel.changingMainScene || !kernel.currentScene || !kernel.settings) return false;
        if (kernel.currentScene->id == kernel.settings->initialSceneId) return false;
        Tamsel::Core::SceneController* found = controller.Get();
        if (scene != kernel.currentScene || !found || !found->gameObject().activeInHierarchy()) {
            scene = kernel.currentScene;
            found = scene->sceneController(world);
            controller = Engine::Ref<Tamsel::Core::SceneController>(found);
        }
        const Tamsel::Core::TaskManager* enter = found ? found->enterTasks.Get() : nullptr;
        return !enter || enter->bootCompleted();
    }

private:
    Engine::World& world;
    const Tamsel::Core::SceneModel* scene = nullptr;
    Engine::Ref<Tamsel::Core::SceneController> controller;
};

// The kernel's boot steps, where the game waits for the world outside (the sign-in, the login, the geo-IP
// service, the bundles, the attribution), have not all ended; the scenes' steps after them wait for the game
// alone (the splash's animation, the hide).
bool KernelBooting(const Tamsel::Core::Kernel& kernel) {
    const Tamsel::Core::TaskManager* boot = kernel.tasks.Get();
    return boot && !boot->bootCompleted();
}

std::string UtcText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

// The player, their resources and the save the game holds, once it plays.
void PrintSummary(DI::DiContainer& project, Engine::World& world) {
    if (auto* user = project.TryResolve<Tamsel::Core::User::UserModel>()) {
        std::printf("brovan: player %s\n", user->Id().c_str());
        std::string resources;
        for (const auto& [name, amount] : user->resources())
            resources += (resources.empty() ? "" : ", ") + name + " " + std::to_string(amount.Value());
        std::printf("brovan: resources %s\n", resources.empty() ? "(none)" : resources.c_str());
    }
    const auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    if (Tamsel::Currency::ICurrencyController* money =
            game && game->_currencyService ? game->_currencyService->MoneyController() : nullptr) {
        const auto* capped = dynamic_cast<const Tamsel::Brovan::Currency::BrovanCurrencyController*>(money);
        const double capacity = capped ? capped->CapacityService().CurrencyCapacity() : -1;
        if (capacity > 0)
            std::printf("brovan: money %.2f (vault capacity %.2f)\n", money->GetAmount(), capacity);
        else
            std::printf("brovan: money %.2f (no vault capacity)\n", money->GetAmount());
    }
    if (Tamsel::Zones::IZonesSystem* zones = game ? game->_zonesSystem : nullptr)
        for (const Tamsel::Zones::ZoneController* zone :
             zones->Find([](const Tamsel::Zones::ZoneController&) { return true; })) {
            const bool building = zone->HasBuild() && zone->Build().IsBuilding();
            const char* state = building ? "building" : zone->IsBuilt() ? "built" : "not built";
            std::printf("brovan: zone %s level %d (%s)\n", zone->Model().id.c_str(), zone->Model().level, state);
        }
    // The VIP visitor in play: once it has come it waits for the player at its menu.
    if (const auto* vips =
            game ? dynamic_cast<const Tamsel::Brovan::Vip::BrovanVipService*>(game->_vipService) : nullptr)
        for (const auto& vip : vips->VipControllers()) {
            const auto* paying = dynamic_cast<const Tamsel::Brovan::Vip::BrovanVipController*>(vip.get());
            const float reward = paying ? paying->GetRewardAmount() : 0.0f;
            const auto& model = vip->Model();
            const char* id = model.staticModel ? model.staticModel->id.c_str() : "?";
            if (vip->Status() == Tamsel::Vip::eStatus::AVAILABLE)
                std::printf("brovan: VIP %s waiting, pays %.2f money\n", id, reward);
            else
                std::printf("brovan: VIP %s comes after %.0f s of play (%.1f s played), pays %.2f money\n", id,
                            model.delay, model.timeElapsed, reward);
        }
    Tamsel::Save::ISaveService* save = game ? game->_saveService : nullptr;
    // The save this run wrote, else the one it loaded.
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> root = save ? save->LastSerializedModelBase() : nullptr;
    if (!root && save) root = save->PersistentModelBase();
    const auto* local = dynamic_cast<const Tamsel::Save::SaveServiceBase*>(save);
    if (root && root->timestamp > 0)
        std::printf("brovan: save timestamp %d (%s) in %s\n", root->timestamp, UtcText(root->timestamp).c_str(),
                    local ? local->LocalSavePath().c_str() : "the save service");
    else
        std::printf("brovan: no save yet\n");
    // Fast play runs the game's clock ahead of the wall clock, and the save carries the game's clock: the next
    // run counts time away only once the wall clock has passed the stamp.
    if (const std::int64_t lead = root ? root->timestamp - static_cast<std::int64_t>(std::time(nullptr)) : 0; lead > 0)
        std::printf("brovan: the save is %lld s ahead of the wall clock (fast play runs the game's clock ahead): a "
                    "run before %s counts no time away\n",
                    static_cast<long long>(lead), UtcText(root->timestamp).c_str());
    // The hiring draft as saved: each candidate by its attributes.
    const auto* brovan = dynamic_cast<const Tamsel::Brovan::Game::BrovanGamePersistentModel*>(root.get());
    if (brovan && brovan->lawyers) {
        const auto& draft = brovan->lawyers->lawyerDraft;
        std::string candidates;
        for (const auto& candidate : draft.candidates) {
            std::string attributes;
            for (const auto& attribute : candidate.lawyer.attributes)
                attributes += (attributes.empty() ? "" : "+") + attribute.id;
            candidates += (candidates.empty() ? "" : ", ") + (attributes.empty() ? std::string("-") : attributes);
        }
        std::printf(
            "brovan: lawyer draft saved with %zu candidates (%s), the next in %.0f s, %d video refreshes left\n",
            draft.candidates.size(), candidates.c_str(), draft.timeLeft, draft.videosLeft);
    }
}

// The local save files in the data folder: the save itself and those kept aside, which a refused save adds to.
struct LocalSaveFiles {
    bool save = false;
    int keptAside = 0;
};

LocalSaveFiles LocalSaveFilesNow() {
    const std::filesystem::path folder = Engine::Application::persistentDataPath() / "Save";
    LocalSaveFiles files;
    std::error_code error;
    files.save = std::filesystem::is_regular_file(folder / "LocalSave.json", error);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.keptAside += entry.path().filename().string().starts_with("LocalSave.json.unreadable-");
    return files;
}

// Once the game has started on a new account: what it says of the local save it took up (one was there before the
// boot, and the boot kept none aside), or nothing when it began a new firm.
std::string AdoptedSave(Engine::World& world, const LocalSaveFiles& before) {
    if (!before.save || LocalSaveFilesNow().keptAside > before.keptAside) return {};
    const auto* game = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    const std::shared_ptr<Tamsel::Save::GamePersistentModelBase> root =
        game && game->_saveService ? game->_saveService->PersistentModelBase() : nullptr;
    if (!root || root->timestamp <= 0) return {};
    return "this device kept no player id (its preferences are gone), so a new player was registered, and it "
           "took up the local save of the player before, dated " +
           UtcText(root->timestamp);
}

std::chrono::steady_clock::time_point WallDeadline(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Runs frames on the wall clock until no server call is under way, for callsWaitSeconds at most.
void WaitForCalls(DI::DiContainer& project, Engine::World& world) {
    const auto* engine = project.TryResolve<Tamsel::Core::WebCallJsonEngine>();
    if (!engine || !engine->HasCallsInProgress()) return;
    world.SetClockMode(Engine::World::ClockMode::RealTime);
    const auto deadline = WallDeadline(callsWaitSeconds);
    const bool done =
        world.RunUntil([&] { return !engine->HasCallsInProgress() || std::chrono::steady_clock::now() >= deadline; },
                       std::numeric_limits<int>::max()) &&
        !engine->HasCallsInProgress();
    if (!done)
        std::fprintf(stderr, "brovan: server calls still unanswered after %s s; they are dropped\n",
                     SecondsText(callsWaitSeconds).c_str());
}

// What came back to the last login or registration call that failed on the wire.
struct LoginReply {
    long httpStatus = 0;
    bool empty = false;
};

// The reason a login failure gives, for the one line on stderr.
std::string LoginFailure(const Tamsel::Core::LoginErrorEvent& failure, const std::optional<LoginReply>& reply,
                         const std::string& server) {
    const long status = reply ? reply->httpStatus : 0;
    const std::string http = " (HTTP " + std::to_string(status) + ")";
    if (failure.errorCode == static_cast<int>(tamsel::ErrorCodes::ProxyError)) {
        if (status >= 400) return "the game server at " + server + " failed on the login with an error page" + http;
        return "the game server's address " + server + " answered the login with a web page, not the game's reply" +
               http + ": a proxy or a network's sign-in page may be in the way";
    }
    if (failure.errorCode == static_cast<int>(tamsel::ErrorCodes::ConnectionError)) {
        if (status == 0) return "cannot reach the game server at " + server + " (the login got no answer)";
        if (status >= 500) return "the game server at " + server + " failed on the login" + http;
        if (reply->empty) return "the game server at " + server + " sent an empty reply to the login" + http;
        return "the game server at " + server + " sent a reply to the login that is not the game's" + http;
    }
    return "the game server refused the login: error code " + std::to_string(failure.errorCode) + " (" +
           tamsel::ErrorCodesInverse::GetStringFromCode(failure.errorCode, "unknown") + ")";
}

bool IsLoginRoute(const std::shared_ptr<Tamsel::Core::CallBase>& call) {
    return call && (call->command() == "User/Login" || call->command() == "User/Register");
}

int Run(const Options& options, std::chrono::steady_clock::time_point launched) {
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::Application::SetTargetFrameRate(targetFrameRate);
    // The phone the run pretends to be, in portrait: the UI's reference size.
    Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);

    const Brovan::App::AnalyticsLines analytics;
    // The local notifications' scheduler (its file in the data folder), told which of them opened the app.
    Platform::Notifications::FileNotificationScheduler notifications(
        Platform::Notifications::FileNotificationScheduler::DefaultFile(), options.openedFromNotification);
    Engine::World world;
    world.SetClockMode(options.realTime ? Engine::World::ClockMode::RealTime : Engine::World::ClockMode::Simulated);
    BrovanProject::RegisterTypes(SceneData::ComponentRegistry::Global(), Contexts::InstallerRegistry::Global());
    // The project context lives as long as the run; every scene's context comes and goes with its scene.
    Contexts::ProjectContext context(world);
    BrovanProject project(context, options.seed);
    context.container().Bind<Platform::Notifications::INotificationScheduler>().FromInstance(notifications);
    // A refused file or scene is logged before it is reported: the first such line says why.
    std::string refusal;
    const int listener = Engine::Log::AddListener([&refusal](const Engine::LogMessage& line) {
        if (refusal.empty() && line.type == Engine::LogType::Error) refusal = line.message;
    });
    auto refused = [&](const std::string& error) {
        Engine::Log::RemoveListener(listener);
        std::fprintf(stderr, "brovan: %s\n", error.c_str());
        if (!refusal.empty()) std::fprintf(stderr, "brovan: %s\n", refusal.c_str());
        return 1;
    };

    Tamsel::Core::CoreServerSettings* serverSettings = project.ServerSettings();
    if (!serverSettings) return refused("the server settings are refused");
    // Stopped when the run ends, on every path.
    std::unique_ptr<Tamsel::Core::LocalServerProcess> localServer;
    std::string server = options.server;
    if (server.empty()) {
        Tamsel::Core::LocalServerProcess::Options serverOptions;
        serverOptions.stateDir = Engine::Application::persistentDataPath() / "localserver";
        serverOptions.bundle = Engine::Application::dataPath() / "GameData" / "gamedata-1.json";
        serverOptions.secret = serverSettings->serverHash();
        // The desktop sign-in's proofs, checked before a platform account is linked.
        if (const auto secrets = Tamsel::Core::SecretSettings::Load())
            serverOptions.signInKey = secrets->signInProofKey;
        serverOptions.entryPoint = serverSettings->EntryPoint();
        // The demo firm's timed sales, counted from each player's registration.
        if (const auto sales = serverOptions.script.parent_path() / "sales.json";
            std::filesystem::is_regular_file(sales))
            serverOptions.arguments = {"--sales", sales.string()};
        std::string error;
        localServer = Tamsel::Core::LocalServerProcess::Start(serverOptions, error);
        if (!localServer) return refused(error);
        server = localServer->baseUrl();
        std::printf("brovan: local game server on %s (log in %s)\n", server.c_str(),
                    localServer->logFile().string().c_str());
    }
    serverSettings->UseServer(server);

    std::string error;
    if (!project.Compose(error)) return refused(error);
    Engine::Log::RemoveListener(listener);
    // Without the player's id this device registers anew, and a local save left by the player before is taken up.
    const auto* preferences = context.container().TryResolve<Engine::Preferences>();
    const bool registersAnew =
        preferences &&
        preferences->GetString(Tamsel::Core::Game::Base::Model::GameDataBundleCache::LocalUserIdKey).empty();
    const LocalSaveFiles localBefore = LocalSaveFilesNow();
    Brovan::App::BootProgressPrinter printer(world, *project.kernel());
    // Nobody touches the screen of an unattended run: the idle restart would only cut it short.
    context.container().Resolve<Tamsel::Core::RestartManager>().KeepInactivityCheckOff(true);
    // The page shows the boot too; its requests are answered at the end of every frame from here on.
    Brovan::App::ViewOption view;
    if (options.view) {
        if (!view.Start(
                world, [&project] { return project.kernel(); }, options.viewPort)) {
            context.Dispose();
            return 1;
        }
        Brovan::App::ViewOption::CatchInterrupt();
        std::printf("brovan: watch and play at %s (a click is a tap, Escape the back key; Ctrl-C ends the run)\n",
                    view.Address().c_str());
        std::fflush(stdout);
    }
    context.Start();

    std::optional<Tamsel::Core::LoginErrorEvent> loginFailure;
    std::optional<LoginReply> loginReply;
    auto& bus = context.container().Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
    const Tamsel::Messaging::HandlerId failed =
        bus.Subscribe<Tamsel::Core::LoginErrorEvent>([&loginFailure](const Tamsel::Core::LoginErrorEvent& e) {
            if (!loginFailure) loginFailure = e;
        });
    const Tamsel::Messaging::HandlerId serverError =
        bus.Subscribe<Tamsel::Core::CallServerErrorEvent>([&loginReply](const Tamsel::Core::CallServerErrorEvent& e) {
            if (IsLoginRoute(e.Call)) loginReply = LoginReply{e.Call->httpStatus, e.Reply.empty()};
        });
    // The push token's registrations with the server, for the summary.
    int tokensRegistered = 0;
    const Tamsel::Messaging::HandlerId tokenRegistered =
        bus.Subscribe<Tamsel::Core::OnCallBaseOk>([&tokensRegistered](const Tamsel::Core::OnCallBaseOk& e) {
            if (e.CallObject() && e.CallObject()->command() == "User/UpdateToken") ++tokensRegistered;
        });
    const Tamsel::Messaging::HandlerId proxyError =
        bus.Subscribe<Tamsel::Core::CallProxyErrorEvent>([&loginReply](const Tamsel::Core::CallProxyErrorEvent& e) {
            if (IsLoginRoute(e.Call)) loginReply = LoginReply{e.Call->httpStatus, false};
        });
    // A scene or settings file refused on the way in leaves the game without the scene it needs.
    std::string sceneRefusal;
    const int sceneListener = Engine::Log::AddListener([&sceneRefusal](const Engine::LogMessage& line) {
        if (!sceneRefusal.empty() || line.type != Engine::LogType::Error) return;
        if (line.message.starts_with("#Scenes# ") || line.message.starts_with("#Settings# "))
            sceneRefusal = line.message;
    });
    // How the time away since the last run was settled, as the offline step reports it.
    std::string awaySettled;
    const int awayListener = Engine::Log::AddListener([&awaySettled](const Engine::LogMessage& line) {
        constexpr std::string_view tag = "#Away# ";
        if (line.message.starts_with(tag)) awaySettled = line.message.substr(tag.size());
    });
    // Restarts that came back again and again until the restart manager gave up. The manager stays across
    // restarts; it is looked at once a frame, so it is found once.
    const Engine::Ref<Tamsel::Core::RestartManager> restartManager(
        &context.container().Resolve<Tamsel::Core::RestartManager>());
    auto gaveUp = [&restartManager]() -> const Tamsel::Core::RestartManager* {
        const Tamsel::Core::RestartManager* restarts = restartManager.Get();
        return restarts && restarts->GaveUp() ? restarts : nullptr;
    };
    const auto bootDeadline = WallDeadline(options.bootSeconds);
    StartWatch gamePlays(world);
    // The menus the game opens for the player unasked (the new-version popup, the welcome-back menu, a sale, a VIP),
    // each answered as a player would.
    Brovan::App::StartUpMenus menus(world);
    auto refusedScene = [&] {
        const Tamsel::Core::Kernel& kernel = *project.kernel();
        if (!sceneRefusal.empty()) return true;
        return gamePlays(kernel) && !SceneManagement::SceneManager::Of(world).IsLoaded(kernel.currentScene->sceneName);
    };
    const bool started = world.RunUntil(
                             [&] {
                                 if (!options.realTime)
                                     Brovan::App::PaceToOutside(world, KernelBooting(*project.kernel()));
                                 menus.Observe(false);
                                 if (Brovan::App::ViewOption::InterruptAsked()) return true;
                                 return loginFailure || refusedScene() || gaveUp() || gamePlays(*project.kernel()) ||
                                        std::chrono::steady_clock::now() >= bootDeadline;
                             },
                             std::numeric_limits<int>::max()) &&
                         !loginFailure && !refusedScene() && !gaveUp() && gamePlays(*project.kernel());
    bus.UnSubscribe<Tamsel::Core::LoginErrorEvent>(failed);
    bus.UnSubscribe<Tamsel::Core::CallServerErrorEvent>(serverError);
    bus.UnSubscribe<Tamsel::Core::CallProxyErrorEvent>(proxyError);
    Engine::Log::RemoveListener(sceneListener);
    Engine::Log::RemoveListener(awayListener);
    if (!started && Brovan::App::ViewOption::InterruptAsked()) {
        context.Dispose();
        if (localServer) localServer->Stop();
        std::printf("brovan: ended by Ctrl-C before the game started\n");
        return 0;
    }
    if (!started) {
        // Nothing plays, so nothing is saved; the server goes with the run.
        const std::string reason =
            loginFailure ? LoginFailure(*loginFailure, loginReply, server)
            : gaveUp()   ? gaveUp()->GaveUpReason()
            : refusedScene()
                ? "the game cannot start: " +
                      (sceneRefusal.empty() ? "the scene " + project.kernel()->currentScene->sceneName + " did not load"
                                            : sceneRefusal)
                : "the game did not start within " + SecondsText(options.bootSeconds) +
                      " s of wall time (--boot-seconds); the boot waits at " + printer.Waiting();
        context.Dispose();
        std::fprintf(stderr, "brovan: %s\n", reason.c_str());
        return 1;
    }
    // The start-up has cancelled what the last run scheduled.
    Brovan::App::PrintScheduledNotifications("when play starts");
    const auto bootToPlay =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched);
    const std::string adopted = registersAnew ? AdoptedSave(world, localBefore) : std::string();
    printer.Settle();
    // A new game's player hires first; a build asked for on the command line comes after.
    // The start-up's menus are closed first: they would lie over the HUD that the opening taps.
    menus.CloseStartUp();
    Brovan::App::FirmPlay firm(world);
    if (!firm.Open()) {
        context.Dispose();
        return 1;
    }
    if (!options.buildZone.empty() &&
        !Brovan::App::StartZoneBuild(world, project.kernel()->currentScene->sceneName, options.buildZone)) {
        context.Dispose();
        return 1;
    }
    Brovan::App::StorePlay store(world, context.container());
    if (!options.buyInApp.empty() && !store.Buy(options.buyInApp)) {
        context.Dispose();
        return 1;
    }
    if (!options.shop.empty() && !Brovan::App::ShopOption::Open(world, options.shop)) {
        context.Dispose();
        return 1;
    }
    for (const std::string& tap : options.taps)
        if (!Brovan::App::TapOption::Tap(world, project.kernel()->currentScene->sceneName, tap)) {
            context.Dispose();
            return 1;
        }
    // Its answer comes in a later frame; the request lives as long as the run.
    Brovan::App::VideoPlay video(world);
    if (!options.video.empty() && !video.Ask(options.video)) {
        context.Dispose();
        return 1;
    }
    const auto playStarted = std::chrono::steady_clock::now();
    // Only the game's own frames are play: a restart boots again at the pace of the wall clock, as the first boot
    // did (its time-outs count game seconds), for the boot limit at most, and its frames do not count.
    const Engine::World::ClockMode playMode =
        options.realTime ? Engine::World::ClockMode::RealTime : Engine::World::ClockMode::Simulated;
    world.SetClockMode(playMode);
    if (options.view) {
        std::printf("brovan: the game plays on the page\n");
        std::fflush(stdout);
    }
    int played = 0;
    double playedSeconds = 0.0;
    double lastTime = world.time().time();
    std::int64_t lastFrame = world.time().frameCount();
    bool inGame = true;
    auto rebootDeadline = bootDeadline;
    // A hair under the play time counts as reached: the clock adds up frame steps.
    const double reached = options.gameSeconds - world.frameStep() * 1e-3;
    bool rebootTooLong = false;
    world.RunUntil(
        [&] {
            firm.Observe();
            menus.Observe(inGame);
            // The condition is asked before the first step too: only a frame stepped since counts.
            // (a tap steps frames of its own)
            if (inGame && world.time().frameCount() != lastFrame) {
                played += static_cast<int>(world.time().frameCount() - lastFrame);
                playedSeconds += world.time().time() - lastTime;
            }
            lastTime = world.time().time();
            lastFrame = world.time().frameCount();
            if (gaveUp() || Brovan::App::ViewOption::InterruptAsked()) return true;
            if (gamePlays(*project.kernel()) != inGame) {
                inGame = !inGame;
                world.SetClockMode(inGame ? playMode : Engine::World::ClockMode::RealTime);
                if (!inGame) rebootDeadline = WallDeadline(options.bootSeconds);
                std::printf(inGame ? "brovan: the game plays again after its restart\n"
                                   : "brovan: the game restarts; its boot runs at the pace of the wall clock\n");
            }
            if (!inGame) {
                return rebootTooLong = std::chrono::steady_clock::now() >= rebootDeadline;
            }
            // The page plays until Ctrl-C, unless told how long.
            if (options.view && !options.playTimeGiven) return false;
            return options.frames > 0 ? played >= options.frames : playedSeconds >= reached;
        },
        std::numeric_limits<int>::max());
    if (const auto* restarts = gaveUp()) {
        const std::string reason = restarts->GaveUpReason();
        context.Dispose();
        std::fprintf(stderr, "brovan: %s\n", reason.c_str());
        return 1;
    }
    if (rebootTooLong) {
        // The run ends outside the game: nothing of it is the game's to report.
        const std::string waits = printer.Waiting();
        context.Dispose();
        std::fprintf(stderr,
                     "brovan: the game restarted and did not start again within %s s of wall time (--boot-seconds); "
                     "the boot waits at %s\n",
                     SecondsText(options.bootSeconds).c_str(), waits.c_str());
        return 1;
    }
    const double playWallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - playStarted).count();
    // The completed quests are claimed as the quests menu would, before the main menu's save.
    Brovan::App::QuestsPlay(world).ClaimCompleted();
    firm.Close();
    WaitForCalls(context.container(), world);
    // A reply to the last calls may have started the game over: what would be printed is not the game played.
    const auto* restarts = world.FindObjectOfType<Tamsel::Core::RestartManager>(true);
    if (!gamePlays(*project.kernel()) || (restarts && restarts->RestartPending())) {
        context.Dispose();
        std::fprintf(stderr, "brovan: the run ended outside the game: it restarted after play, while its last calls "
                             "were answered\n");
        return 1;
    }

    std::printf("brovan: boot to play %lld ms\n", static_cast<long long>(bootToPlay.count()));
    if (Brovan::App::ViewOption::InterruptAsked()) std::printf("brovan: Ctrl-C ended the play\n");
    std::printf("brovan: played %d frames, %.3f s of game time%s, data in %s\n", played, playedSeconds,
                options.realTime ? " in real time" : "", Engine::Application::persistentDataPath().string().c_str());
    // Beside the play bench's rate, which runs the same city without the runner.
    std::printf("brovan: play took %.3f s of wall time, %.0f game seconds a wall second\n", playWallSeconds,
                playWallSeconds > 0 ? playedSeconds / playWallSeconds : 0.0);
    PrintSummary(context.container(), world);
    menus.PrintSummary(*project.kernel());
    if (!adopted.empty()) std::printf("brovan: %s\n", adopted.c_str());
    video.PrintSummary(context.container());
    firm.PrintSummary();
    store.PrintSummary();
    std::printf("brovan: time away %s\n", awaySettled.empty() ? "none to settle" : awaySettled.c_str());
    analytics.Print();
    if (options.dumpScenes) std::printf("%s", SceneData::SceneDescriber::DescribeWorld(world).c_str());
    if (options.dumpUI) std::printf("%s", UI::UITree::Dump(world).c_str());
    std::printf("brovan: push token registered %d times (User/UpdateToken)\n", tokensRegistered);
    bus.UnSubscribe<Tamsel::Core::OnCallBaseOk>(tokenRegistered);
    // Quitting saves nothing: the save comes from the game's own callers during play. It schedules the local
    // notifications.
    Engine::ApplicationEvents::Of(world).Quit();
    Brovan::App::PrintScheduledNotifications("at the end");
    context.Dispose();
    if (localServer) localServer->Stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    CLI::App app{
        "brovan: the law-firm management game, headless. Starts a local game server (state in DATA/localserver) "
        "unless --server is given, boots through the splash, sign-in and login or registration into the game "
        "(at the pace of the wall clock only while it waits for a reply), taps through the opening of a new game as a new player would (staff hired, a lawyer in each office; a tap that misses ends the run) and "
        "then 300 s of game time unless told otherwise, as fast as it can "
        "unless --real-time, waits for the server calls under way, then prints the player, the resources, the videos, "
        "the save and the boot-to-play time. It plays unattended, so the restart after 60 s without a touch "
        "is kept off; a sync error and a long stay in the background still restart the game."};
    Options options;
    app.add_option("--data-dir", options.dataDir,
                   "the app's data folder (saves, preferences, the local server's state)");
    app.add_option("--server", options.server,
                   "the game server's base address (http:// or https://); by default a local server is started");
    CLI::Option* frames = app.add_option("--frames", options.frames, "how many frames to play after the start")
                              ->check(CLI::PositiveNumber);
    CLI::Option* seconds = app.add_option("--game-seconds", options.gameSeconds,
                                          "how many seconds of game time to play after the start (default 300)")
                               ->check(CLI::PositiveNumber);
    frames->excludes(seconds);
    app.add_option("--boot-seconds", options.bootSeconds,
                   "how many seconds of wall time the start-up may take before the run gives up (default 180)")
        ->check(CLI::PositiveNumber);
    app.add_flag("--real-time", options.realTime, "run at the target frame rate (60) on the wall clock");
    app.add_option("--build", options.buildZone,
                   "once in the game, build the next level of this zone as its build menu's button does");
    app.add_option("--seed", options.seed,
                   "the seed of the game's random source (the draft's candidates, the clients' choices); by default "
                   "from the clock");
    app.add_option("--buy", options.buyInApp,
                   "once in the game, buy this in-app row (a pack) as the shop does, through the store (its outcome "
                   "from DATA/store/mode: approve, cancel, decline, fail, unreadable) and the server");
    app.add_option("--shop", options.shop,
                   "once in the game, open the shop on this section as its openers do and print the drawn UI once "
                   "its scroll has ended")
        ->check(CLI::IsMember(Brovan::App::ShopOption::Targets()));
    app.add_option("--video", options.video,
                   "once in the game, ask for a rewarded video of this context as its button does (a watched "
                   "MULTIPLIER video adds its profit boost)")
        ->check(CLI::IsMember(Brovan::App::VideoPlay::Contexts()));
    app.add_option("--tap", options.taps,
                   "once in the game, tap this as a player would (repeatable, in turn): a path of object names on "
                   "the canvas (each name looked for below the one before when no object has that exact path), or "
                   "zone:ID for that room in the city; the frames step past what it starts, then the drawn UI is "
                   "printed; a tap that misses ends the run with what took it")
        ->allow_extra_args(false);
    app.add_option("--opened-from-notification", options.openedFromNotification,
                   "start as if opened from the scheduled notification of this id (notifications/scheduled.json)")
        ->check(CLI::NonNegativeNumber);
    CLI::Option* view = app.add_flag(
        "--view", options.view,
        "serve a page on 127.0.0.1 to watch and play the game with the mouse (a click is a tap, Escape the "
        "back key), in real time until Ctrl-C unless --frames or --game-seconds; prints its address");
    app.add_option("--view-port", options.viewPort, "the page's port (default: a free one)")
        ->check(CLI::Range(0, 65535))
        ->needs(view);
    app.add_flag("--dump-scenes", options.dumpScenes, "print every loaded scene's objects and components at the end");
    app.add_flag(
        "--dump-ui", options.dumpUI,
        "print the drawn UI at the end: every canvas in drawing order, each element with its box on the screen "
        "and what it shows");
    try {
        app.parse(argc, argv);
        options.playTimeGiven = frames->count() > 0 || seconds->count() > 0;
        if (options.view) options.realTime = true;
        if (!options.server.empty()) {
            std::string error;
            const std::optional<std::string> normal = Brovan::App::NormalizeServerAddress(options.server, error);
            if (!normal) throw CLI::ValidationError("--server", error);
            options.server = *normal;
        }
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "brovan: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }

    try {
        return Run(options, launched);
    } catch (const DI::ResolveError& e) {
        std::fprintf(stderr, "brovan: cannot compose the game: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brovan: %s\n", e.what());
        return 1;
    }
}
