// The game scene and a court scene as the composed game runs them against the local game server: the boot logs
// in and the kernel enters the game scene from the scene data files, whose context holds the save (over the run's
// data folder, local file only), the session service and the away time, under a project context that holds
// recording stand-ins of the game systems (or nothing, and the scene's own stand-ins serve); steps write
// "step <name>" and "done <name>" into the same trace as the systems.

#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobView.h"
#include "Modules/Zones/Runtime/Primary/EmployeeNeededView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/UpgradableZoneView.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFx.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/Engine/Application.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Game/Away/Ports/IAwayOffices.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/ZoneMenusLog.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Game/Balance/Ports/IHiredStaffSalaries.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Core/Game/User/UserModel.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Session/Runtime/Primary/SessionService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Platform::SceneManagement::LoadSceneMode;
using Platform::SceneManagement::SceneManager;
using Testing::PlayTest;
using Testing::RecordingGameSystems;
using Strings = std::vector<std::string>;

// The server time of a first run, in seconds. Later runs are pinned relative to it or to a saved
// time stamp, so that adding 600 means ten minutes on.
constexpr std::int32_t FirstRunTime = 1'767'225'600;

// Whether the entries stand in the trace in this order (others may come between).
::testing::AssertionResult InOrder(const Strings& trace, const Strings& entries) {
    // The search position only moves forward, so an entry found earlier in the trace than its
    // predecessor counts as missing. With the trace a, b, a the entries b, a pass, while b, a, b
    // fail at the second b.
    auto at = trace.begin();
    for (const std::string& entry : entries) {
        at = std::find(at, trace.end(), entry);
        if (at == trace.end()) return ::testing::AssertionFailure() << "'" << entry << "' is missing or out of order";
        // Steps past the match, so that an entry listed twice needs two occurrences in the trace.
        ++at;
    }
    // Reached also for an empty list of entries, which passes on whatever trace it is given.
    return ::testing::AssertionSuccess();
}

// The entries of the trace from the first `first` on, `count` of them.
Strings Slice(const Strings& trace, const std::string& first, std::size_t count) {
    // When `first` is not in the trace, `at` is the end, `left` is 0 and the result is empty, so a
    // comparison with a non-empty list fails instead of reading past the end. Near the end of the
    // trace the result is shorter than `count` for the same reason.
    auto at = std::find(trace.begin(), trace.end(), first);
    const std::size_t left = static_cast<std::size_t>(trace.end() - at);
    return Strings(at, at + static_cast<std::ptrdiff_t>(std::min(count, left)));
}

// One run of the composed game over a data folder, against the local game server pinned at `serverTime`, with
// recording systems bound above the scenes (or none, and the scenes' own stand-ins serve). "#Tasks# <step>
// started at ..." and "#Tasks# <step> completed. ..." go into the systems' trace as "step <step>" and "done
// <step>".
class GameRun {
public:
    // The bind function and the log listener both capture `this`, so a run has to stay at one
    // address for its whole life. GameSceneTest::Start hands it out in a unique_ptr, which can be
    // moved without moving the run.
    GameRun(const std::filesystem::path& folder, std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server,
            RecordingGameSystems& systems, std::int32_t serverTime, bool standIns,
            std::function<void(Platform::DI::DiContainer&)> bindMore = {})
        : systems(systems),
          play({.folder = folder,
                .bind =
                    [this, standIns, bindMore](Platform::DI::DiContainer& c) {
                        // With `standIns` true none of the recording systems is bound here, and
                        // the trace then gets just the step and done entries from Note.
                        if (!standIns)
                            this->systems.Bind(c,
                                               {.saveServices = false, .session = false, .away = false, .push = false});
                        if (bindMore) bindMore(c);
                    },
                .server = std::move(server)}) {
        // Added before Start, so that the listener is already in place for what the boot logs.
        logListener = Platform::Engine::Log::AddListener(
            [this](const Platform::Engine::LogMessage& line) { Note(line.message); });
        started = play.Start();
        // The steps' log lines are the trace's "step" and "done" entries.
        if (started) play.project().Resolve<Tamsel::Core::TaskManagerSettings>()._enableTaskLogs = true;
        // The server exists once play has started, so its clock is set here and not in the
        // initialiser list. A null reply turns `started` false again, and EnterGame then gives up
        // at once instead of running at the wrong time.
        if (started) started = !play.server().Control({{"action", "time"}, {"set", serverTime}}).is_null();
    }
    // The body of the destructor runs before the members are destroyed, so lines logged while
    // `play` is torn down no longer reach Note. A listener left behind would call into a run that
    // is gone.
    ~GameRun() { Platform::Engine::Log::RemoveListener(logListener); }

    Platform::DI::DiContainer& project() { return play.project(); }
    // The game scene's context, while the scene is loaded.
    Platform::DI::DiContainer& game() {
        // The container is null while the scene is not loaded. The throw turns a Resolve made
        // before EnterGame or after LeaveGame into a test failure with a message instead of a null
        // dereference.
        Platform::DI::DiContainer* container = play.game();
        if (!container) throw std::logic_error("the game scene is not loaded");
        return *container;
    }
    template <class T>
    T& Resolve() {
        return game().Resolve<T>();
    }
    // The sessions counted on this device so far; -1 before the first.
    int Sessions() {
        return project().Resolve<Platform::Engine::Preferences>().GetInt(
            Tamsel::Brovan::Session::SessionService::SESSION_COUNT_KEY, -1);
    }
    // Null while no game root is in the world. EnterGame waits for it to appear, and LeaveGame
    // takes its absence as proof that the scene has gone.
    GameSystem* Game() { return play.world().FindObjectOfType<GameSystem>(); }
    // Looks the controller up in the play world. The court test calls it once the court scene has
    // finished loading, and checks the result for null before use.
    Tamsel::Core::SceneController* Controller(int sceneId) {
        return play.kernel().settings->GetSceneById(sceneId)->sceneController(play.world());
    }

    // The boot logs in and the kernel enters the game scene; true once play has started.
    bool EnterGame() {
        // The parts run from left to right and stop at the first failure: a failed start skips
        // both waits. The second wait is needed because being in the game is not yet the same as
        // the game root existing and playing.
        return started && play.RunUntilInGame() && play.RunUntil([this] { return Game() && Game()->IsPlaying(); }, 300);
    }
    // Back to the boot scene, as a restart does: the game scene's exit steps run, then the scene is unloaded.
    bool LeaveGame() {
        play.kernel().EnterScene(0, nullptr);
        // The unload below must wait for the scene change to end, because the exit steps still use
        // the objects of the game scene. Unloading earlier would take these away under the running
        // steps.
        if (!play.RunUntil([this] { return !play.kernel().changingMainScene; }, 600)) return false;
        auto unloading = SceneManager::Of(play.world()).UnloadSceneAsync("Brovan - Game");
        // A null operation, when the unload was refused, gives false without being dereferenced.
        // The last part checks that the game root went with its scene.
        return unloading && play.RunUntil([&] { return unloading->isDone(); }, 600) && !Game();
    }

    RecordingGameSystems& systems;
    PlayTest play;

private:
    void Note(const std::string& message) {
        // Lines of other log sources are dropped here, so the trace holds just the systems'
        // entries and the steps' own.
        const std::string tag = "#Tasks# ";
        if (message.rfind(tag, 0) != 0) return;
        // The first space after the tag must be the one that opens the marker, so the step's name
        // has to be a single word. In "#Tasks# LoadData started at 5" the tag is 8 characters long
        // and both searches give 16, so "step LoadData" is added. A name with a space in it would
        // put its first space before the marker, and the line would be ignored.
        for (const auto& [marker, word] : {std::pair{" started at ", "step "}, std::pair{" completed. ", "done "}})
            if (auto at = message.find(marker); at != std::string::npos && message.find(' ', tag.size()) == at)
                systems.trace.push_back(word + message.substr(tag.size(), at - tag.size()));
    }

    // Stays false unless Start and the setting of the server's time have both succeeded.
    bool started = false;
    int logListener = 0;
};

class GameSceneTest : public ::testing::Test {
protected:
    // A test with two runs lets the first go out of scope before it starts the second. Two living
    // runs would each have a log listener writing into the one shared trace, and each step would
    // appear twice.
    std::unique_ptr<GameRun> Start(std::int32_t serverTime = FirstRunTime, bool standIns = false,
                                   std::function<void(Platform::DI::DiContainer&)> bindMore = {}) {
        // Empties the trace for the new run, but other recorded state in `systems`, such as
        // deltaTimes, carries over from the run before.
        systems.trace.clear();
        auto run = std::make_unique<GameRun>(folder.path(), server, systems, serverTime, standIns, std::move(bindMore));
        // On a test's first run `server` is still null when it is passed in, and the run's own
        // server is picked up here. Later runs get that same one back, with its players and their
        // data.
        server = run->play.sharedServer();
        return run;
    }
    std::filesystem::path SaveFile() const { return folder / "Save" / "LocalSave.json"; }

    // The fixture's members are destroyed in reverse order, so the folder outlives the server
    // reference and the systems. The runs are locals of the tests and are gone before these three.
    Platform::Testing::TemporaryFolder folder{"brovan_gamescene"};
    RecordingGameSystems systems;
    // One device, one server: the next run logs in as the player of the last.
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

TEST_F(GameSceneTest, EnteringTheGameSceneStartsANewGameAndTicksAtSixtyFramesASecondAndLeavingItDisposes) {
    auto run = Start();
    ASSERT_EQ(run->Sessions(), -1) << "a new device";
    ASSERT_TRUE(run->EnterGame());
    // A reference and not a copy: once the trace is cleared further down, the same name shows the
    // new entries, and the checks on leaving the scene read those.
    const Strings& trace = systems.trace;
    // Load, initialise, restore, settle the time away, start play, then the menus and the tutorial.
    EXPECT_TRUE(InOrder(trace, {"step LoadData",
                                "done LoadData",
                                "step InitializeGame",
                                "flags Initialize",
                                "done InitializeGame",
                                "step LoadPersistents",
                                "done LoadPersistents",
                                "step SimulateOffline",
                                "done SimulateOffline",
                                "step StartGame",
                                "quests RefreshActiveQuestGroup",
                                "managers InitializeScene",
                                "done StartGame",
                                "step ShowMainMenu",
                                "header Show",
                                "ui ShowMainMenu",
                                "step EnableSeasonServices",
                                "prizeClaim Unlock",
                                "step TryStartCurrentSeason",
                                "step TryShowSalesMenu",
                                "step TryShowSeasonOfferMenu",
                                "step TryStartTutorial",
                                "tutorialsHelper TryStartAnyTutorial"}));
    // The systems' expected order, less the entries of systems that the scene supplies itself in
    // this run. Those never reach the recording versions, so leaving them in the list would make
    // the comparison fail.
    Strings initialization = RecordingGameSystems::InitializeOrder();
    std::erase(initialization, "prestige Initialize");         // the save's stand-in here
    std::erase(initialization, "timedJobs Initialize");        // the scene's own timed jobs
    std::erase(initialization, "resourcesEffects Initialize"); // and its own resource effects
    // Stricter than InOrder: the slice has to equal the list entry for entry, so a foreign entry
    // in between, a missing one or a swapped pair fails. It relies on "flags Initialize" being the
    // first of the list.
    EXPECT_EQ(Slice(trace, "flags Initialize", initialization.size()), initialization);
    // Music and volume are checked in two separate calls, so each sequence must come after the
    // restore but how the two interleave is left open.
    EXPECT_TRUE(InOrder(trace, {"done LoadPersistents", "music StopMusic", "music PlayMusic"}));
    EXPECT_TRUE(InOrder(trace, {"done LoadPersistents", "sound SetVolume 0.500000", "music SetVolume 0.250000"}));
    EXPECT_EQ(systems.Only({"away", "money", "ui ShowWelcome", "newVersionPopup"}), Strings{})
        << "a game never saved has no time away";
    EXPECT_GE(run->Sessions(), 1) << "play counted a session";
    EXPECT_EQ(run->Resolve<Tamsel::Brovan::Session::ISessionService>().GetSessionCount(), run->Sessions());
    // This is the model the game works on. GetLastSerializedModel, used in later tests, gives the
    // one last written, so the two must not be mixed up when time stamps are compared.
    const auto root = run->Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->timestamp, 0) << "a new game";

    EXPECT_EQ(Platform::Engine::Application::targetFrameRate(), 60);
    // Both recordings are emptied right before the measured frames, because the comparisons below
    // count entries exactly and a single frame from before would upset them.
    systems.trace.clear();
    systems.deltaTimes.clear();
    // The 60 frames below make one second at 1/60 s a frame, twice the job's 0.5 s, so it ends
    // about halfway and has left the list of current jobs by the time that is read.
    auto job = run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().Create(0.5f, {}, nullptr);
    job->Start();
    run->play.Run(60);
    EXPECT_TRUE(job->IsFinished()) << "the game root ticks the scene's timed jobs";
    EXPECT_TRUE(run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().CurrentJobs().empty());
    Strings sixtyFrames;
    // Builds the expected trace by repeating one frame's order 60 times. The begin and end of the
    // range come from two separate calls, which is valid only as long as TickOrder returns a
    // reference to one lasting container.
    for (int frame = 0; frame < 60; ++frame)
        sixtyFrames.insert(sixtyFrames.end(), RecordingGameSystems::TickOrder().begin(),
                           RecordingGameSystems::TickOrder().end());
    // The scene has its own timed jobs system, so the recording one is not ticked and its entry
    // has to go from each of the 60 frames.
    std::erase(sixtyFrames, "timedJobs Tick");
    // A system added to TickOrder has to be named here too, or its entries are filtered out of the
    // trace and the two lists differ.
    EXPECT_EQ(systems.Only({"ui", "music", "camera", "city", "zones", "video", "people", "vip", "marketing",
                            "investigation", "balance", "seasons", "skills", "lawyers", "energy"}),
              sixtyFrames);
    // One delta for each recorded tick, compared exactly and without a tolerance: the systems must
    // be handed the very float that 1.0f / 60.0f gives.
    EXPECT_EQ(systems.deltaTimes, std::vector<float>(sixtyFrames.size(), 1.0f / 60.0f));

    auto viewed = run->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>().Create(1.0f, {}, nullptr);
    EXPECT_NE(dynamic_cast<TimedJobs::BrovanTimedJobView*>(viewed->SpawnInWorld()), nullptr)
        << "jobs take their views from the scene's pool";
    viewed->Finish();
    auto& effects = run->Resolve<Tamsel::Brovan::Zones::IResourcesEffectsService>();
    EXPECT_NE(dynamic_cast<ResourceFx::ResourcesEffectsService*>(&effects), nullptr);
    effects.AddCurrencyAnimatedFromUiPoint(Tamsel::Brovan::Zones::eResourceType::MONEY, 30, {0.0f, 0.0f}, "Vip");
    // One frame more than a second, to give the animated money time to land. The money is credited
    // on landing and not when the effect is requested.
    run->play.Run(61);
    EXPECT_EQ(systems.Only({"money"}), Strings{"money 30 Vip Vip"}) << "the scene's money trail lands and credits";

    systems.trace.clear();
    ASSERT_TRUE(run->LeaveGame());
    EXPECT_TRUE(InOrder(trace, {"step HideHeader", "header Hide", "step DisposeGame", "energy Dispose", "city Dispose",
                                "marketing Dispose", "reducer Dispose", "done DisposeGame"}));
    // The city's disposal is the seam between the two lists. Joined, and without the two systems
    // the scene supplies, they must match an unbroken stretch of the trace from "energy Dispose"
    // on.
    Strings disposal = RecordingGameSystems::DisposeOrderToTheCity();
    disposal.insert(disposal.end(), RecordingGameSystems::DisposeOrderAfterTheCity().begin(),
                    RecordingGameSystems::DisposeOrderAfterTheCity().end());
    std::erase(disposal, "timedJobs Dispose");
    std::erase(disposal, "resourcesEffects Dispose");
    EXPECT_EQ(Slice(trace, "energy Dispose", disposal.size()), disposal);
    EXPECT_EQ(run->Game(), nullptr) << "the game scene has gone";
}

// The zones' pools copy the templates the scene authors: each copy is of its kind and uses its own parts.
TEST_F(GameSceneTest, TheZonesMarkersWidgetsAndBubblesAreCopiesOfTheScenesTemplates) {
    auto run = Start();
    ASSERT_TRUE(run->EnterGame());
    using namespace Tamsel::Brovan::Zones;
    // The pool is asked for through its interface, so the cast below is what shows that the copy
    // has kept the concrete type of the scene's template.
    auto& widget = run->Resolve<Tamsel::Zones::IZoneBuildJobViewsPool>().Spawn();
    auto* built = dynamic_cast<BrovanZoneBuildJobView*>(&widget);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->gameObject().parent()->name(), "BuildJobs");
    built->ShowProgress(0.5f);
    ASSERT_NE(built->progressSlider.Get(), nullptr);
    // A copy whose reference still led to the template's slider would move the wrong bar and yet
    // read back 0.5 below. Checking that the slider lies under this very copy rules that out.
    EXPECT_TRUE(built->progressSlider->gameObject().IsChildOf(built->gameObject()));
    EXPECT_FLOAT_EQ(built->progressSlider->value(), 0.5f);
    EXPECT_NE(dynamic_cast<UpgradableZoneView*>(run->Resolve<IUpgradableZoneViewPool>().Spawn()), nullptr);
    EXPECT_NE(dynamic_cast<EmployeeNeededView*>(run->Resolve<IEmployeeNeededViewPool>().Spawn()), nullptr);
    auto* money = dynamic_cast<ZoneMoneyFx*>(run->Resolve<IZoneMoneyFxPool>().Spawn());
    ASSERT_NE(money, nullptr);
    // The effect's particle system has to sit on the copied object itself, since GetComponent is
    // asked on that object.
    EXPECT_NE(money->gameObject().GetComponent<Platform::Engine::ParticleSystem>(), nullptr);

    OfficeDocumentsRequiredBubbleView* bubble = run->Resolve<OfficeDocumentsRequiredBubbleViewPool>().Spawn();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject().parent()->name(), "OfficeRoomBubblesViews");
    // Two kinds of document are asked for, in different amounts, so that the text, the slot and
    // the animator's flag below can each be told apart from a default.
    bubble->RefreshDocuments({{"ARCHIVE", 2}, {"DETECTIVE", 1}});
    // Three small bubbles stand here although two kinds were asked for, so the size of this list
    // must not be read as the number of documents required.
    ASSERT_EQ(bubble->documentsBubbles.size(), 3u);
    for (const auto& small : bubble->documentsBubbles)
        EXPECT_TRUE(small.view->gameObject().IsChildOf(bubble->gameObject())) << small.documentId;
    // The bubble at index 1 is the one with the count 2, which is that of ARCHIVE, the first kind
    // asked for, and it sits in slot 0. An index into documentsBubbles is therefore not an index
    // into slots.
    EXPECT_EQ(bubble->documentsBubbles[1].view->gameObject().parent(), bubble->slots[0].Get());
    EXPECT_EQ(bubble->documentsBubbles[1].view->text->text, "2");
    EXPECT_TRUE(bubble->animator->GetBool("hasTwo"));
    ASSERT_TRUE(run->LeaveGame());
}

TEST_F(GameSceneTest, ACourtSceneIsStagedOverTheGameAndLeftAgain) {
    auto run = Start();
    ASSERT_TRUE(run->EnterGame());
    systems.city.Load();
    SceneManager& scenes = SceneManager::Of(run->play.world());
    // Loaded additively, so the game scene stays in place beneath the court. A single-mode load
    // would replace it, and the checks that the game plays on would fail.
    auto loading = scenes.LoadSceneAsync("Brovan - Court", LoadSceneMode::Additive);
    ASSERT_TRUE(run->play.RunUntil([&] { return loading->isDone(); }, 20));
    Tamsel::Core::SceneController* court = run->Controller(2);
    ASSERT_NE(court, nullptr);

    // Cleared after the load, so the entries checked below come from the court's entering and the
    // frames that follow it.
    systems.trace.clear();
    court->Enter();
    // Enter just sets the steps going. The frames have to run until the enter tasks report their
    // end, and the trace is complete only after that.
    ASSERT_TRUE(run->play.RunUntil([&] { return court->enterTasks->bootCompleted(); }, 60));
    run->play.Run(2);
    // Each zone is refreshed right after its own creation and before the next is created, and the
    // camera's bounds are set once the three zones stand.
    EXPECT_TRUE(
        InOrder(systems.trace, {"step HideHeader", "header Hide", "step LoadCourtZones", "zones Create JUDGE_BENCH_01",
                                "zone JUDGE_BENCH_01 RefreshZoneLogic level 1", "zones Create PROSECUTOR_TABLE_01",
                                "zone PROSECUTOR_TABLE_01 RefreshZoneLogic level 1", "zones Create DEFENDANT_TABLE_01",
                                "zone DEFENDANT_TABLE_01 RefreshZoneLogic level 1", "step SetCourtCameraBounds",
                                "done SetCourtCameraBounds", "music PlayMusicLoop CourtTheme"}));
    EXPECT_TRUE(run->Game()->IsPlaying()) << "the game plays on under the court";
    // The exact count shows that the court's three zones are registered and that no other zone was
    // added to the recording system beside them.
    EXPECT_EQ(systems.zones.registered.size(), 3u);

    systems.trace.clear();
    court->Exit();
    // The exit tasks have to end before the scene is unloaded below, because the zones are removed
    // by way of the zone views under the court view, and these go with the scene.
    ASSERT_TRUE(run->play.RunUntil([&] { return court->exitTasks->bootCompleted(); }, 60));
    EXPECT_TRUE(
        InOrder(systems.trace, {"theatre MakeCharactersLeave", "zones Remove JUDGE_BENCH_01",
                                "zones Remove PROSECUTOR_TABLE_01", "zones Remove DEFENDANT_TABLE_01",
                                "city SetupCameraBounds", "music StopMusic", "music PlayMusic", "header Show"}));
    EXPECT_TRUE(systems.zones.registered.empty());
    // The trace shows just that Show was called on the header. This looks at the state left
    // behind: the block must have been lifted as well.
    EXPECT_FALSE(systems.ui.header.blockShow);
    auto unloading = scenes.UnloadSceneAsync("Brovan - Court");
    // Checked before the wait, whose predicate dereferences the operation.
    ASSERT_NE(unloading, nullptr);
    ASSERT_TRUE(run->play.RunUntil([&] { return unloading->isDone(); }, 20));
    EXPECT_TRUE(scenes.IsLoaded("Brovan - Game"));
    EXPECT_FALSE(scenes.IsLoaded("Brovan - Court"));
    EXPECT_TRUE(run->Game()->IsPlaying());
}

// A record for each system's port, as its system would have it: the run that saves hands them to the
// stand-ins, the next run must have them back.
void PlayedSomething(GameRun& run) {
    Platform::DI::DiContainer& c = run.game();
    // The statistics are written straight into the live model, while the records below go through
    // the ports of their systems. Both ways have to end up in the same saved root.
    auto root = run.Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    root->statistics->intValues["cases"] = 7;
    // The level 2 is found again as "cityLevel" in the saved JSON.
    c.Resolve<ICitySystemPersistentService>().LoadPersistentData(2);
    c.Resolve<IZonesSystemPersistentService>().LoadPersistentData(
        BrovanZonesPersistentData{{"RECEPTION_01", {}}, {"OFFICE_01", {}}});
    c.Resolve<IPersistentDataPort<CurrenciesPersistentData>>().LoadPersistentData(
        CurrenciesPersistentData{{"MONEY", {}}});
    FlagsPersistentModel flags;
    flags.flags["header"]["money"] = true;
    c.Resolve<IPersistentDataPort<FlagsPersistentModel>>().LoadPersistentData(flags);
    // The one record here that changes with the time away, so the test that restores this save
    // adjusts it before it compares.
    c.Resolve<IPersistentDataPort<VideoProfitsSaveModel>>().LoadPersistentData(VideoProfitsSaveModel{42.5f});
    ManagerServicePersistentModel managers;
    managers.unlockedManagers = {"MANAGER_1"};
    c.Resolve<IPersistentDataPort<ManagerServicePersistentModel>>().LoadPersistentData(managers);
    TutorialsPersistentData tutorials;
    tutorials.completedTutorials = {"TUTORIAL_1", "TUTORIAL_2"};
    c.Resolve<IPersistentDataPort<TutorialsPersistentData>>().LoadPersistentData(tutorials);
    // Records with default content are enough here, because the two saves are later compared as
    // whole JSON documents and not field by field.
    c.Resolve<IPersistentDataPort<EmployeesSystemPersistentModel>>().LoadPersistentData(
        EmployeesSystemPersistentModel{{{}, {}}});
    c.Resolve<IPersistentDataPort<ClientsSystemPersistentModel>>().LoadPersistentData(
        ClientsSystemPersistentModel{{{}}});
    InvestigationSystemPersistentModel investigations;
    // Two entries, which the test counts in the saved JSON before it trusts that save as its
    // reference.
    investigations.investigations = {{"INV_1"}, {"INV_2"}};
    c.Resolve<IPersistentDataPort<InvestigationSystemPersistentModel>>().LoadPersistentData(investigations);
    c.Resolve<IPersistentDataPort<LawyersSystemPersistentModel>>().LoadPersistentData(
        LawyersSystemPersistentModel{{{}, {}, {}}, {}});
    MarketingSystemPersistentModel marketing;
    marketing.persistentCampaign = MarketingCampaignModel{};
    c.Resolve<IPersistentDataPort<MarketingSystemPersistentModel>>().LoadPersistentData(marketing);
    SeasonsSystemPersistentModel seasons;
    seasons.currentSeason = Tamsel::Brovan::Season::SeasonPersistentModel{"SEASON_00", 0, 0.0, 0};
    c.Resolve<IPersistentDataPort<SeasonsSystemPersistentModel>>().LoadPersistentData(seasons);
    c.Resolve<IPersistentDataPort<EnergySystemPersistentModel>>().LoadPersistentData(
        EnergySystemPersistentModel{3, 1, 2.5f, {{2, 10.0f}}, {}});
    c.Resolve<IPersistentDataPort<SkillsSystemPersistentModel>>().LoadPersistentData(
        SkillsSystemPersistentModel{{{}, {}}});
    // Covers the empty case: a system with nothing to save must be written as null and still be
    // null after the next run has restored it and saved again.
    c.Resolve<IPersistentDataPort<ProgressTimeReducerPersistentData>>().LoadPersistentData(std::nullopt);
}

// The root of the last save as JSON, without its time stamp.
nlohmann::json LastSaved(GameRun& run) {
    auto saved = run.Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>();
    // With nothing saved yet the result is a JSON null. It matches none of the expected values, so
    // the caller's checks fail in the ordinary way.
    if (!saved) return nullptr;
    // Written with the game's own JSON system and parsed again, so two saves are compared by
    // content and neither the layout nor the order of keys matters.
    nlohmann::json text =
        nlohmann::json::parse(*run.project().Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(*saved));
    // The stamp differs between two saves made at different times, and left in it would make
    // otherwise equal saves unequal.
    text.erase("timestamp");
    return text;
}

TEST_F(GameSceneTest, ASaveWrittenByOneRunIsRestoredByTheNextWithEverySystemsRecordIntact) {
    // These two outlive the block below, where the first run ends. What the second run is checked
    // against is held as plain values and not as references into the first.
    nlohmann::json firstSave;
    std::int32_t savedAt = 0;
    {
        auto run = Start();
        ASSERT_TRUE(run->EnterGame());
        PlayedSomething(*run);
        // The records were put in after the game had started, so this save must come after
        // PlayedSomething to contain them.
        run->Game()->SaveGame(false);
        ASSERT_TRUE(std::filesystem::exists(SaveFile()));
        firstSave = LastSaved(*run);
        savedAt =
            run->Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        ASSERT_TRUE(run->LeaveGame());
    }
    // These four make sure that the first save has real content. Without them a save that lost the
    // records could equal a second save that lost them too, and the comparison at the end would
    // pass.
    ASSERT_EQ(firstSave["version"], 2);
    ASSERT_EQ(firstSave["cityLevel"], 2);
    ASSERT_EQ(firstSave["investigations"]["investigations"].size(), 2u);
    ASSERT_TRUE(firstSave["progressTimeReducerCooldowns"].is_null());

    // Ten minutes later.
    auto run = Start(savedAt + 600);
    // Read before EnterGame, because entering counts a session. The number comes from the device's
    // preferences, which the first run has already raised, so the expected value below is one more
    // than this.
    const int sessions = run->Sessions();
    ASSERT_TRUE(run->EnterGame());
    const auto root = run->Resolve<Tamsel::Save::ISaveService>().GetPersistentModel<BrovanGamePersistentModel>();
    // The restored model keeps the first run's stamp, and the time away is worked out from that
    // stamp.
    EXPECT_EQ(root->timestamp, savedAt);
    // The time away is settled from the restored save, after the restore and before play: ten minutes are
    // over the minimum, so the welcome-back menu has it (the offline simulation earns nothing yet).
    EXPECT_TRUE(InOrder(systems.trace, {"done InitializeGame", "done LoadPersistents", "step SimulateOffline",
                                        "ui ShowWelcomeMenu 0", "done SimulateOffline", "step StartGame"}));
    EXPECT_EQ(run->Resolve<Tamsel::Brovan::Session::ISessionService>().GetSessionCount(), sessions + 1);

    // What every system was handed back is what the first run saved, but for the video boost's 42.5 s, which ran
    // out over the ten minutes away.
    run->Game()->SaveGame(false);
    // The reference is adjusted only after its old value has been confirmed. The 600 s away exceed
    // the 42.5 s left, and the remainder has to stop at 0 and not become 42.5 - 600 = -557.5.
    ASSERT_EQ(firstSave["videoProfits"]["remainingTime"], 42.5);
    firstSave["videoProfits"]["remainingTime"] = 0.0;
    // Compares the whole root, so a record that a system failed to take over or to hand back shows
    // up here even where no check names it.
    EXPECT_EQ(LastSaved(*run), firstSave);
    ASSERT_TRUE(run->LeaveGame());
}

TEST_F(GameSceneTest, WithTheStandInsOfTheSystemsNotBuiltYetTheGameRunsHeadlessAndSaves) {
    std::int32_t savedAt = 0;
    // The first pass starts without a save and the second, 600 s later, starts from what the first
    // one wrote. Both go through the same checks.
    for (int run = 0; run < 2; ++run) {
        auto game = Start(FirstRunTime + run * 600, true);
        // Created before EnterGame, because the line about the loaded save is logged on the way
        // into the game.
        Platform::Engine::LogCapture log;
        ASSERT_TRUE(game->EnterGame()) << run;
        EXPECT_EQ(log.Contains("#Save# Loaded save data from local file"), run == 1) << "the last run's save";
        // A reference into the scene's container, good until LeaveGame at the end of the pass. The
        // next pass has to resolve its own.
        auto& save = game->Resolve<Tamsel::Save::ISaveService>();
        // The main menu's stand-in saved when the game showed it.
        ASSERT_NE(save.GetLastSerializedModel<BrovanGamePersistentModel>(), nullptr) << run;
        // Not an exact comparison, because the server's clock runs on from the pinned time while
        // the game boots.
        EXPECT_GE(save.GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp, FirstRunTime + run * 600);
        // A model that had merely been restored would carry exactly `savedAt`, so a later stamp
        // shows that this run has saved since. On the first pass `savedAt` is 0 and the check
        // means that the model has been stamped.
        EXPECT_GT(save.GetPersistentModel<BrovanGamePersistentModel>()->timestamp, savedAt);
        game->play.Run(60);
        game->Game()->SaveGame(true);
        savedAt = save.GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        EXPECT_GT(savedAt, 0);
        ASSERT_TRUE(game->LeaveGame()) << run;
    }
    // The trace itself is not empty, since Note adds the step and done entries in this mode too.
    // The check therefore looks for the entries of three of the systems and not for an empty
    // trace.
    EXPECT_TRUE(systems.Only({"flags", "ui", "zones"}).empty()) << "no recording system was bound";
}

// One office of the demo's kind, staffed (duration 20 s, simulation multiplier 2, reward 100), as the offices
// will report it once they are built.
struct OneStaffedOffice : Away::IAwayOffices {
    // By the test's formula a case takes 20 * 2 = 40 s while the player is away and brings 100. An
    // hour thus earns 3600 / 40 * 100 = 9000, far above the vault's 1000, which makes sure that
    // the cap comes into play.
    std::vector<Away::AwayOffice> Offices() const override { return {{true, true, 20.0f, 2.0f, 100.0f}}; }
};

TEST_F(GameSceneTest, AnHourAfterTheSaveTheNextRunPaysTheStaffedOfficesEarningsCappedByTheVault) {
    // Declared before both runs and so destroyed after them, because each run's container is given
    // this very instance.
    OneStaffedOffice office;
    auto bindOffice = [&office](Platform::DI::DiContainer& c) { c.Bind<Away::IAwayOffices>().FromInstance(office); };
    std::int32_t savedAt = 0;
    {
        auto first = Start(FirstRunTime, true, bindOffice);
        ASSERT_TRUE(first->EnterGame());
        first->Game()->SaveGame(true);
        savedAt =
            first->Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        // Fixes the starting amount. From 500 the final 1000 can be reached only by a payment, and
        // the vault then limits it.
        EXPECT_DOUBLE_EQ(first->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController()->GetAmount(),
                         500.0);
        ASSERT_TRUE(first->LeaveGame());
    }

    auto next = Start(savedAt + 3600, true, bindOffice);
    // Set up before EnterGame, during which the time away is settled and logged.
    Platform::Engine::LogCapture log;
    ASSERT_TRUE(next->EnterGame());
    // The last matching line is kept if there are several.
    std::string settled;
    for (const auto& line : log.Messages())
        if (line.message.starts_with("#Away# ")) settled = line.message;
    // The clock runs on from the server's time while the game boots: a few seconds more than the hour.
    const int away = std::atoi(settled.c_str() + std::string("#Away# ").size());
    // These bounds keep the test meaningful: the earnings expected below are computed from `away`,
    // so a wrong time away would otherwise agree with itself.
    ASSERT_GE(away, 3600) << settled;
    ASSERT_LT(away, 3700) << settled;
    char earned[32];
    // The division is done in floating point, so a case under way counts in part: 3604 s give 3604
    // / 40 * 100 = 9010.00. The two decimals must match those in the log line, which is compared
    // as text.
    std::snprintf(earned, sizeof earned, "%.2f", away / 40.0 * 100.0);
    // The demo city's vault holds 1000, so that much is paid, and the money, at 500, rises to the capacity once
    // the welcome money's flight to the header has landed.
    next->play.Run(PlayTest::Frames(1.5));
    EXPECT_EQ(settled, "#Away# " + std::to_string(away) + " s: the offices earned " + earned +
                           ", 1000.00 to pay as welcome money");
    EXPECT_DOUBLE_EQ(next->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController()->GetAmount(),
                     1000.0);
    ASSERT_TRUE(next->LeaveGame());
}

// The demo city's reception booths, in the registry's order.
std::vector<Zones::ReceptionBoothController*> Booths(GameRun& run) {
    // The predicate accepts whatever it is given, so the type alone selects. The pointers belong
    // to the run they were asked from, and the next run has to ask again.
    return run.Resolve<Tamsel::Zones::IZonesSystem>().Find<Zones::ReceptionBoothController>(
        [](const Zones::ReceptionBoothController&) { return true; });
}

TEST_F(GameSceneTest, ReceptionistsHiredForEveryBoothAreBackAtTheirBoothsInTheNextRun) {
    std::int32_t savedAt = 0;
    // The looks are noted in the order of the booths and compared by index in the next run, so the
    // test relies on the registry listing the booths in the same order both times.
    std::vector<std::int32_t> looks;
    {
        auto first = Start(FirstRunTime, true);
        ASSERT_TRUE(first->EnterGame());
        const std::vector<Zones::ReceptionBoothController*> booths = Booths(*first);
        ASSERT_EQ(booths.size(), 2u);
        booths[1]->Model().level = 1; // the demo's second booth, built meanwhile
        Tamsel::Currency::ICurrencyController& money =
            *first->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController();
        const double before = money.GetAmount();
        auto& menu = first->Resolve<Employees::UIEmployeesAdapter>();
        for (std::size_t i = 0; i < booths.size(); ++i) menu.HireEmployee("RECEPTIONIST");
        // One hire more than there are booths. It has to be turned down without cost: the two
        // accepted hires take 2 * 120 = 240, and a third would make it 360.
        menu.HireEmployee("RECEPTIONIST");

        EXPECT_DOUBLE_EQ(money.GetAmount(), before - 2 * 120.0) << "one hire per booth";
        for (Zones::ReceptionBoothController* booth : booths) {
            Tamsel::Brovan::Employees::EmployeeController* receptionist = booth->AssociatedEmployee();
            ASSERT_NE(receptionist, nullptr) << booth->Model().id;
            EXPECT_NE(receptionist->BaseView(), nullptr) << "in the world";
            // The link is checked from both ends: the booth knows its receptionist, and the
            // receptionist's model names the booth. The model's side has to agree for the pair to
            // be matched again after a restore.
            EXPECT_EQ(receptionist->brovanModel()->associatedZoneId, booth->Model().id);
            looks.push_back(receptionist->brovanModel()->visualId);
        }
        // Saved after the hires, so that the receptionists are part of what the next run loads.
        first->Game()->SaveGame(true);
        savedAt =
            first->Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>()->timestamp;
        ASSERT_EQ(LastSaved(*first)["employees"]["hiredEmployees"].size(), 2u);
        ASSERT_TRUE(first->LeaveGame());
    }

    auto next = Start(savedAt + 60, true);
    ASSERT_TRUE(next->EnterGame());
    // Nothing sets the second booth's level in this run, so it depends on what the first run
    // saved.
    const std::vector<Zones::ReceptionBoothController*> booths = Booths(*next);
    ASSERT_EQ(booths.size(), 2u);
    for (std::size_t i = 0; i < booths.size(); ++i) {
        Tamsel::Brovan::Employees::EmployeeController* receptionist = booths[i]->AssociatedEmployee();
        ASSERT_NE(receptionist, nullptr) << booths[i]->Model().id;
        EXPECT_NE(receptionist->BaseView(), nullptr);
        EXPECT_EQ(receptionist->brovanModel()->visualId, looks[i]);
    }
    // The booths show one receptionist each. The total rules out that extra ones were created
    // beside those restored.
    EXPECT_EQ(next->Resolve<Tamsel::Brovan::Employees::EmployeesSystem>().Find({}).size(), 2u);
    ASSERT_TRUE(next->LeaveGame());
}

// One lawyer on 100 an hour, as the lawyers' registry will report it.
struct OneLawyer : Balance::IHiredStaffSalaries {
    // With a single salary of 100 and no employees, the cost of one hour is exactly 100 and a paid
    // hour is easy to recognise.
    std::vector<double> HiredLawyerSalaries() const override { return {100.0}; }
    std::vector<double> HiredEmployeeSalaries() const override { return {}; }
};

// A new player whose skills the server holds at level 1 from the second run on; the second run, in play, with
// the first skill affordable.
class SkillsGameSceneTest : public GameSceneTest {
protected:
    // Needs at least one skill id, since the first is the one waited for. Gives null when a step
    // fails, so tests check the result before they use it. `bind` is applied to both runs, and
    // what it binds has to outlive them.
    std::unique_ptr<GameRun> StartWithSkills(const Strings& skills,
                                             const std::function<void(Platform::DI::DiContainer&)>& bind = {}) {
        std::string player;
        {
            // This run exists to create the player. The server can be told about skills only for a
            // player id it has given out, and that id is known after the first login.
            auto first = Start(FirstRunTime, true, bind);
            if (!first->EnterGame()) return nullptr;
            // Copied into a string, because the user model goes with the run at the end of this
            // block.
            player = first->project().Resolve<Tamsel::Core::User::UserModel>().id_user;
            if (!first->LeaveGame()) return nullptr;
        }
        nlohmann::json held = nlohmann::json::object();
        // For the id SK_RARE_DRAFT this adds the entry {"SK_RARE_DRAFT": {"level": 1, "tokens":
        // 0}}.
        for (const std::string& id : skills) held[id] = {{"level", 1}, {"tokens", 0}};
        // Done between the two runs, so that the skills are already on the server when the second
        // run logs in as the same player.
        if (server->Control({{"action", "skills"}, {"id_user", player}, {"skills", held}}).is_null()) return nullptr;
        auto game = Start(FirstRunTime + 60, true, bind);
        if (!game->EnterGame()) return nullptr;
        // Just the first skill of the list is waited for. With several ids, a test cannot count on
        // the others being ready to activate.
        auto* skill = game->Resolve<Tamsel::Brovan::Skills::ISkillsSystem>().Find(skills.front());
        // Energy comes back within a minute of a new game.
        if (!skill || !game->play.RunUntil([&] { return skill->CanActivate(); }, 60 * 120)) return nullptr;
        return game;
    }
};

TEST_F(SkillsGameSceneTest, TheNoExpensesSkillSkipsOneHoursSalaries) {
    // Declared before the game, so that it is still there when the run that was given it is torn
    // down.
    OneLawyer lawyer;
    auto game = StartWithSkills({"SK_NO_EXPENSES"}, [&lawyer](Platform::DI::DiContainer& c) {
        c.Bind<Balance::IHiredStaffSalaries>().FromInstance(lawyer);
    });
    ASSERT_NE(game, nullptr);
    auto& money = *game->Resolve<Tamsel::Brovan::Currency::ICurrencyService>().MoneyController();
    auto* skill = game->Resolve<Tamsel::Brovan::Skills::ISkillsSystem>().Find("SK_NO_EXPENSES");
    ASSERT_TRUE(skill->Model().IsUnlocked());
    // Read before the activation, so the equality below also shows that activating the skill costs
    // no money.
    const double before = money.GetAmount();
    ASSERT_TRUE(game->Resolve<Skills::UISkillAdapter>().TryActivateSkill(*skill));

    // The next hour is not paid, and uses the skill's one charge; the hour after is.
    ASSERT_TRUE(game->play.RunUntil([&] { return !skill->IsActive(); }, 60 * 40));
    EXPECT_DOUBLE_EQ(money.GetAmount(), before);
    // Waits for the first change of whatever size, so an income or another expense arriving before
    // the salary would stop the wait and fail the exact check below.
    ASSERT_TRUE(game->play.RunUntil([&] { return money.GetAmount() != before; }, 60 * 40));
    EXPECT_DOUBLE_EQ(money.GetAmount(), before - 100.0);
    ASSERT_TRUE(game->LeaveGame());
}

TEST_F(SkillsGameSceneTest, AnInstantClientsSkillBringsItsClientsAtOnceAndEndsInItsActivation) {
    auto game = StartWithSkills({"SK_TRAFFIC_CLIENTS"});
    ASSERT_NE(game, nullptr);
    auto& skill = *game->Resolve<Tamsel::Brovan::Skills::ISkillsSystem>().Find("SK_TRAFFIC_CLIENTS");
    const auto& clients = game->Resolve<Tamsel::Brovan::Clients::IClientsSystem>();
    // Taken right before the activation, with no frame run in between, so the difference below is
    // due to the skill alone.
    const std::int32_t before = clients.NumberOfClients();

    ASSERT_TRUE(game->Resolve<Skills::UISkillAdapter>().TryActivateSkill(skill));
    EXPECT_EQ(clients.NumberOfClients(), before + 3) << "the skill's three clients, in the same frame";
    // The skill is already over and cooling down although no frame has passed, so code that
    // activates a skill must not assume that it is active afterwards.
    EXPECT_FALSE(skill.IsActive());
    EXPECT_TRUE(skill.IsOnCooldown());
    ASSERT_TRUE(game->LeaveGame());
}

TEST_F(SkillsGameSceneTest, ARareDraftSkillDrawsTheDraftAgainWithRareLawyersOneChargeEach) {
    auto game = StartWithSkills({"SK_RARE_DRAFT"});
    ASSERT_NE(game, nullptr);
    auto& skill = *game->Resolve<Tamsel::Brovan::Skills::ISkillsSystem>().Find("SK_RARE_DRAFT");
    auto& draft = game->Resolve<Lawyers::LawyerDraftSystem>();
    // Ids are kept and not pointers, because the draw replaces the candidates and a pointer to an
    // old one might no longer be good.
    std::vector<std::int32_t> before;
    for (const auto& candidate : draft.DraftCandidates()) before.push_back(candidate->Candidate().Id());

    ASSERT_TRUE(game->Resolve<Skills::UISkillAdapter>().TryActivateSkill(skill));
    ASSERT_EQ(draft.DraftCandidates().size(), 3u);
    for (const auto& candidate : draft.DraftCandidates()) {
        const Lawyers::LawyerController& lawyer = candidate->Candidate();
        EXPECT_EQ(std::count(before.begin(), before.end(), lawyer.Id()), 0) << "a new draw";
        ASSERT_NE(lawyer.Lawyer(), nullptr);
        // An empty list would let the loop below pass without checking anything, so having
        // attributes is made a condition first.
        ASSERT_FALSE(lawyer.Lawyer()->Attributes().empty());
        for (const auto& attribute : lawyer.Lawyer()->Attributes())
            EXPECT_EQ(attribute.StaticModel()->rarity, Tamsel::Brovan::LawyerAttributes::eRarity::RARE);
    }
    // The three charges match the three candidates checked above, one spent on each, so the skill
    // ends within its own activation.
    EXPECT_FALSE(skill.IsActive()) << "its three charges went to the three new lawyers";
    EXPECT_TRUE(skill.IsOnCooldown());
    ASSERT_TRUE(game->LeaveGame());
}

// Notes when its job ends.
struct JobEnd : Tamsel::TimedJobs::ITimedJobEventsListener {
    void OnJobStarted(Tamsel::TimedJobs::TimedJobController&) override {}
    void OnJobProgress(Tamsel::TimedJobs::TimedJobController&) override {}
    void OnJobFinished(Tamsel::TimedJobs::TimedJobController&) override { finished = true; }
    // Set once and never cleared, so each job needs a listener of its own.
    bool finished = false;
};

TEST_F(SkillsGameSceneTest, AFasterGeneratorSkillShortensTheJobsOfItsDocumentsDesksOnly) {
    auto game = StartWithSkills({"SK_FASTER_ARCHIVE"});
    ASSERT_NE(game, nullptr);
    auto& skill = *game->Resolve<Tamsel::Brovan::Skills::ISkillsSystem>().Find("SK_FASTER_ARCHIVE");
    ASSERT_TRUE(game->Resolve<Skills::UISkillAdapter>().TryActivateSkill(skill));
    auto& zones = game->Resolve<Tamsel::Zones::IZonesSystem>();
    // The cast gives null for a zone that does not exist as well as for one of another kind, and
    // the assertion below catches both.
    auto* archive = dynamic_cast<Zones::GeneratorZoneController*>(zones.Find("ARCHIVE_CUBICLE_01"));
    auto* paralegal = dynamic_cast<Zones::GeneratorZoneController*>(zones.Find("PARALEGAL_CUBICLE_01"));
    ASSERT_TRUE(archive && paralegal && archive->HasTimedJobs() && paralegal->HasTimedJobs());

    // The same 6 s job at each desk, as a desk's employee starts it: the archive's runs at x1.5.
    JobEnd archiveEnd, paralegalEnd;
    // Each desk supplies its own speed factor service. That is how the skill can reach the
    // archive's job and leave the paralegal's alone, even though both jobs are created the same
    // way.
    auto archiveJob = archive->TimedJobs().CreateJobWithSpeedFactor(
        &archiveEnd, 6.0f, archive->TimedJobs().CreateJobEffects(), archive->CreateJobSpeedFactorService());
    auto paralegalJob = paralegal->TimedJobs().CreateJobWithSpeedFactor(
        &paralegalEnd, 6.0f, paralegal->TimedJobs().CreateJobEffects(), paralegal->CreateJobSpeedFactorService());
    ASSERT_TRUE(archiveJob && paralegalJob);
    archiveJob->Start();
    paralegalJob->Start();
    // Counts the calls of the two predicates below and is not reset between them. Both jobs start
    // together, so each figure is measured from the common start.
    int frames = 0;
    ASSERT_TRUE(game->play.RunUntil([&] { return ++frames, archiveEnd.finished; }, 60 * 10));
    // At x1.5 the job takes 6 / 1.5 = 4 s, which is 240 frames, against 360 without the skill. The
    // tolerance of 3 absorbs rounding and an extra call of the predicate but is far too small to
    // hide a missing speed-up.
    EXPECT_NEAR(frames, 4 * 60, 3) << "6 s at x1.5";
    EXPECT_FALSE(paralegalEnd.finished);
    ASSERT_TRUE(game->play.RunUntil([&] { return ++frames, paralegalEnd.finished; }, 60 * 10));
    // Some 120 frames more bring the total to 6 * 60 = 360, the plain length of the job, so the
    // skill has not touched this desk.
    EXPECT_NEAR(frames, 6 * 60, 3);
    EXPECT_TRUE(skill.IsActive()) << "a timed skill is not used up by its readings";
    ASSERT_TRUE(game->LeaveGame());
}

TEST_F(GameSceneTest, TheDemoFirmsMenusFiguresAndTextsAreWrittenToTheLog) {
    auto game = Start(FirstRunTime, true);
    ASSERT_TRUE(game->EnterGame());
    auto& menu = game->Resolve<Employees::UIEmployeesAdapter>();
    menu.HireEmployee("RECEPTIONIST");
    // A lawyer hired from the draft at its ideal salary, in no office yet.
    auto& draft = game->Resolve<Lawyers::LawyerDraftSystem>();
    // The draft may still be empty when play begins, and front() below must not be called on an
    // empty list.
    ASSERT_TRUE(game->play.RunUntil([&] { return !draft.DraftCandidates().empty(); }, 60 * 10));
    Lawyers::LawyerDraftCandidate& candidate = *draft.DraftCandidates().front();
    ASSERT_TRUE(
        candidate.MakeOffer(game->Resolve<Lawyers::ILawyerHiringSystem>().GetIdealSalaryForCandidate(candidate)));
    // Cut to a whole number, because the figure is looked for as text in the log, where it stands
    // without decimals.
    const auto salary = static_cast<long long>(candidate.Candidate().GetSalary());
    // The searches below expect a minus sign in front of the figures, which a salary of 0 would
    // not give in the free lawyers' cost.
    ASSERT_GT(salary, 0);

    Strings logged;
    // Listens just while the menus are written, so lines from the boot stay out. The tag "#UI# "
    // is 5 characters long and is cut off. The listener holds a reference to the local `logged`,
    // so it is removed right after the writing.
    const int listener = Platform::Engine::Log::AddListener([&](const Platform::Engine::LogMessage& line) {
        if (line.message.rfind("#UI# ", 0) == 0) logged.push_back(line.message.substr(5));
    });
    Zones::ZoneMenusLog::Write(game->game());
    Platform::Engine::Log::RemoveListener(listener);

    // Gives the first line with this start, or an empty string when there is none, so that a
    // missing line fails the caller's check and not the lookup.
    auto line = [&](const std::string& start) {
        const auto found = std::find_if(logged.begin(), logged.end(),
                                        [&](const std::string& each) { return each.rfind(start, 0) == 0; });
        return found == logged.end() ? std::string() : *found;
    };
    const std::size_t zones = game->Resolve<Tamsel::Zones::IZonesSystem>()
                                  .Find([](const Tamsel::Zones::ZoneController&) { return true; })
                                  .size();
    // A lower bound and not an exact count, so the log may hold further lines without breaking
    // this test.
    EXPECT_GE(logged.size(), zones + 3) << "a line a zone, the vault, the summary and the sections";
    // The space at the end belongs to the search: without it, a longer id that begins with
    // RECEPTION_01 would match too.
    const std::string reception = line("zone RECEPTION_01 ");
    EXPECT_NE(reception.find("\"Reception\" (Level 1, next Level 2"), std::string::npos) << reception;
    EXPECT_NE(reception.find("icon_receptionist 1/1"), std::string::npos) << reception;
    EXPECT_NE(reception.find("icon_money -5/h"), std::string::npos) << reception;
    // One receptionist at 5 an hour and a lawyer without an office, nothing earned yet: the hour's balance is
    // negative, and the lawyer counts in the salaries and in the free lawyers' cost.
    const std::string summary = line("statistics revenue");
    // The minus sign is part of the searched text, so a positive figure in the same colour does
    // not pass. With a salary of 80, the salaries must read -85 and the free lawyers -80.
    const std::string red = "<color=#D93333>-";
    // The closing tag in the search fixes where the figure ends. Without it, an expected 85 would
    // also be found in 850.
    EXPECT_NE(summary.find("salaries " + red + std::to_string(salary + 5) + "</color>"), std::string::npos) << summary;
    EXPECT_NE(summary.find("free lawyers " + red + std::to_string(salary) + "</color>"), std::string::npos) << summary;
    EXPECT_NE(summary.find("balance " + red + std::to_string(salary + 5) + "</color>"), std::string::npos) << summary;
    // The demo's delivery booth stands built; no investigation is done yet.
    EXPECT_EQ(line("statistics sections"), "statistics sections: cases ; production PARALEGAL; service DeliveryRoom");
    EXPECT_EQ(line("vault"), "vault 1000, next 5000");
    ASSERT_TRUE(game->LeaveGame());
}

} // namespace
