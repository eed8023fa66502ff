/*
 * Runs the game's start-up, menu, court and shutdown steps one at a time against recording systems
 * and compares the calls they leave in a shared trace. The base fixture builds a container and a
 * world; a step is made on a new scene object, injected, started, and given a few frames to
 * complete. Tests steer a step by setting fields on the recording systems, the save root or the
 * step itself before it runs. Since the trace is emptied at the start of a run, an expected list
 * covers that run plus whatever the test triggers afterwards. Steps that wait on a menu, a
 * disposal or a camera are checked twice, while held and after release or failure.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "Game/Root/Testing/RecordingSaveService.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentModelGeneratorService.h"
#include "Game/Save/BrovanPersistentModelLoadService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Tasks/TaskBlockShowHeader.h"
#include "Game/Tasks/TaskDisposeGame.h"
#include "Game/Tasks/TaskEnableSeasonServices.h"
#include "Game/Tasks/TaskLoadCourtZones.h"
#include "Game/Tasks/TaskLoadData.h"
#include "Game/Tasks/TaskLoadPersistents.h"
#include "Game/Tasks/TaskLoadVolumeData.h"
#include "Game/Tasks/TaskPlayCourtMusic.h"
#include "Game/Tasks/TaskPlayOfficeMusic.h"
#include "Game/Tasks/TaskSendCharactersToOffice.h"
#include "Game/Tasks/TaskSendInitialGemsAnalytics.h"
#include "Game/Tasks/TaskSetCourtCameraBounds.h"
#include "Game/Tasks/TaskSetupCurrentOfficeCameraBounds.h"
#include "Game/Tasks/TaskShowMainMenu.h"
#include "Game/Tasks/TaskSimulateOffline.h"
#include "Game/Tasks/TaskTryShowSalesMenu.h"
#include "Game/Tasks/TaskTryShowSeasonOfferMenu.h"
#include "Game/Tasks/TaskTryStartCurrentSeason.h"
#include "Game/Tasks/TaskTryStartTutorial.h"
#include "Game/Tasks/TaskUnloadCourtZones.h"
#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/savecore/Runtime/Primary/ISaveDataEventListener.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using namespace Tamsel::Brovan::Game::Tasks;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Testing::RecordingGameSystems;
using Strings = std::vector<std::string>;

// Both the device clock and the server reference time start from this value, so the tests can
// write times as offsets such as Now - 600 without depending on the real clock.
constexpr std::int32_t Now = 1'767'225'600;

// Each step on a scene object of its own, injected with recording systems, the game root and the services
// of the project (clock, profile, analytics, preferences).
class GameTasksTest : public ::testing::Test {
protected:
    // The order matters: instances are bound before Build, and the game system must exist by then
    // because it is bound as an instance. Its own injection has to wait until the container is
    // built.
    GameTasksTest() {
        systems.Bind(container, {});
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(container);
        Tamsel::Json::DIJsonInstaller().InstallBindings(container);
        Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(container);
        container.Bind<Platform::Engine::Time>().FromInstance(world.time());
        container.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);
        container.Bind<Tamsel::Core::ServerTimeController>().AsSingle();
        container.Bind<Tamsel::Core::User::UserModel>().AsSingle();
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<Settings::BalanceSettings>().FromInstance(balance);
        container.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        container.Bind<Tamsel::Walk::UnitWalkSystem>().AsSingle();
        container.Bind<BrovanPersistentModelLoadService>().AsSingle();
        gameSystem = &world.CreateObject("GameSystem").AddComponent<GameSystem>();
        container.Bind<GameSystem>().FromInstance(*gameSystem);
        container.Build();
        container.Inject(*gameSystem);
        // Puts server time level with the device clock, so offsets from Now mean the same to a
        // step whichever of the two it reads.
        container.Resolve<Tamsel::Core::ServerTimeController>().SetServerReferenceTime(Now);
        // The fixture and the recording save service share one model, so a test that writes
        // root->version changes what the steps see in the save.
        systems.save.root = root;
    }

    // Gives the step an object of its own in the world and injects it before returning. Fields
    // that a test sets on the returned reference are therefore written after injection and cannot
    // be overwritten by it.
    template <class T>
    T& Make(const std::string& name = "Step") {
        T& step = world.CreateObject(name).AddComponent<T>();
        container.Inject(static_cast<Platform::DI::IInjectable&>(step));
        return step;
    }
    // Runs the step; true when it completed within a few frames.
    bool Run(Tamsel::Core::Task& step) {
        // Drops calls recorded while steps were being made or by earlier runs, which lets the
        // tests compare the whole trace with an exact list.
        systems.trace.clear();
        step.TryStart();
        // The second look at IsCompleted also accepts a step that is complete by the time RunUntil
        // has given up. A false result means the step is still waiting, which several tests
        // expect.
        return world.RunUntil([&] { return step.IsCompleted(); }, 5) || step.IsCompleted();
    }

    Platform::DI::DiContainer container;
    Platform::Testing::TemporaryFolder folder{"brovan_gametasks"};
    // Takes a path inside folder, so folder has to stay declared above it: members are initialised
    // in declaration order.
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Settings::BalanceSettings balance;
    Tamsel::Core::TaskManagerSettings taskSettings;
    RecordingGameSystems systems;
    std::shared_ptr<BrovanGamePersistentModel> root = std::make_shared<BrovanGamePersistentModel>();
    Platform::Engine::World world;
    // Reads the world's time in its initialiser, so it must stay declared after world.
    Platform::Engine::DeviceClock deviceClock{world.time(), Now};
    // Points at a component created in the world by the constructor; the fixture does not delete
    // it.
    GameSystem* gameSystem = nullptr;
};

// A save service that ends each load as told, over a root it holds.
class ScriptedLoadSaveService : public Testing::RecordingSaveService {
public:
    explicit ScriptedLoadSaveService(Testing::CallTrace& calls) : RecordingSaveService(calls, "save") {}
    // Answers the listener before returning, so the outcome reaches the step inside its own call
    // to Load. The success path dereferences root, which must be set unless fails is true.
    void Load(Tamsel::Save::ISaveDataEventListener* listener) override {
        Record("Load");
        if (fails)
            listener->OnSaveDataLoadFailed();
        else
            listener->OnSaveDataLoadFinished(*root);
    }
    // Swaps in a new model instead of changing the old one, so a test holding the loaded model can
    // tell a reset from a kept save by comparing pointers.
    void ResetPersistentModel() override {
        Record("ResetPersistentModel");
        root = BrovanPersistentModelGeneratorService().CreateNewPersistentModel();
    }
    bool fails = false;
};

// Version 0 in a loaded save leads to a reset, version 2 does not. When the load fails there is no
// reset even though the model says 0, and the step still completes, so start-up is not held up by
// a failed load.
TEST_F(GameTasksTest, LoadingTheSaveCompletesOnEveryOutcomeAndTurnsAnOlderGamesSaveIntoANewGame) {
    struct Case {
        int version;
        bool fails;
        Strings expected;
    };
    for (const Case& c : {Case{2, false, {"save Initialize", "save Load"}},
                          Case{0, false, {"save Initialize", "save Load", "save ResetPersistentModel"}},
                          Case{0, true, {"save Initialize", "save Load"}}}) {
        ScriptedLoadSaveService save(systems);
        auto loaded = std::make_shared<BrovanGamePersistentModel>();
        loaded->version = c.version;
        // A marker value: a newly generated game has city level 1, so reading 3 or 1 afterwards
        // tells which model is in use.
        loaded->cityLevel = 3;
        save.root = loaded;
        save.fails = c.fails;
        auto& step = Make<TaskLoadData>();
        // Set after Make so that the scripted service is the one in place when the step runs.
        step.saveService = &save;
        EXPECT_TRUE(Run(step)) << c.version;
        EXPECT_EQ(systems.trace, c.expected) << c.version;
        auto inUse = std::dynamic_pointer_cast<BrovanGamePersistentModel>(save.root);
        if (c.version == 0 && !c.fails) {
            EXPECT_EQ(inUse->cityLevel, 1) << "a new game";
            EXPECT_EQ(inUse->version, 0) << "still marked for the new-version popup";
        } else {
            // Compares pointers, so an equal copy of the loaded model would not pass.
            EXPECT_EQ(inUse, loaded);
        }
    }
}

TEST_F(GameTasksTest, TheTimeAwayIsSettledByTheSaveItsLengthAndTheMinimum) {
    struct Case {
        const char* name;
        int version;
        std::int32_t start;
        std::int32_t away;
        Strings expected;
    };
    // The same 40 shows up in two ways below: as money paid straight out after a short absence,
    // and as the amount on the welcome menu after a long one.
    systems.away.simulatedMoney = 40;
    // The cases below are built around this limit. If the default changes, the test stops here
    // instead of failing case by case with misleading traces.
    ASSERT_EQ(balance.minSecondsToSimulateOffline, 300);
    // A version 0 save gets the popup and no simulation, even with 600 seconds away; a start of 0
    // gets nothing at all. Otherwise 100 seconds is under the minimum of 300 and pays without a
    // menu, -50 is simulated as 0, and exactly 300 already counts as long enough for the menu.
    for (const Case& c : {
             Case{"older game's save", 0, Now - 600, 600, {"newVersionPopup ShowNewVersionPopup"}},
             Case{"never saved", 2, 0, 600, {}},
             Case{"short absence", 2, Now - 100, 100, {"away SimulateGame 100", "money 40 Welcome Welcome"}},
             Case{"saved in the future", 2, Now + 50, -50, {"away SimulateGame 0", "money 40 Welcome Welcome"}},
             Case{"long absence", 2, Now - 300, 300, {"away SimulateGame 300", "ui ShowWelcomeMenu 40"}},
         }) {
        root->version = c.version;
        systems.awayTime.start = c.start;
        systems.away.realTimeAway = c.away;
        EXPECT_TRUE(Run(Make<TaskSimulateOffline>())) << c.name;
        // Compares the calls of these four systems alone, so calls the step makes to others do not
        // affect the result.
        EXPECT_EQ(systems.Only({"newVersionPopup", "away", "money", "ui"}), c.expected) << c.name;
    }
}

// Covers both menus the step can open: version 0 brings up the new-version popup, while version 2
// with 900 seconds away, above the minimum of 300, brings up the welcome menu.
TEST_F(GameTasksTest, TheOfflineStepWaitsForTheMenuItShows) {
    systems.closeMenusAtOnce = false;
    systems.awayTime.start = Now - 900;
    systems.away.realTimeAway = 900;
    for (int version : {0, 2}) {
        root->version = version;
        auto& step = Make<TaskSimulateOffline>();
        EXPECT_FALSE(Run(step)) << version;
        ASSERT_EQ(systems.openMenus.size(), 1u);
        systems.CloseMenus();
        // No frame runs between closing the menu and this check, so the step has to complete from
        // within the close notification itself.
        EXPECT_TRUE(step.IsCompleted()) << version;
    }
    // A step that went while its menu was up is not told of the menu closing.
    root->version = 2;
    auto& gone = Make<TaskSimulateOffline>("Gone");
    EXPECT_FALSE(Run(gone));
    // The reference gone must not be used after this line, so the rest of the test looks at the
    // listeners of the ui instead.
    world.DestroyImmediate(gone.gameObject());
    systems.CloseMenus();
    EXPECT_TRUE(systems.ui.hideListeners.empty());
}

TEST_F(GameTasksTest, TheInitialGemsAreReportedOnceAndOnlySoonAfterTheFirstSession) {
    auto& user = container.Resolve<Tamsel::Core::User::UserModel>();
    // The container binds UserModel as a single instance, so the step sees this amount, and the
    // event is expected to carry it as 25.0f.
    user.resources()["gems"].SetValue(25);
    const std::string key = TaskSendInitialGemsAnalytics::INITIAL_GEMS_ANALYTIC_PLAYER_PREFS_INDEX;
    struct Case {
        int sinceFirstSession;
        bool sent;
    };
    // The order of the cases is part of the test. At 300 seconds the window has just closed, at
    // 299 the event goes out and the preference is set, and the run at 10 seconds is inside the
    // window but stays silent because of that preference.
    for (const Case& c : {Case{300, false}, Case{299, true}, Case{10, false}}) {
        user.first_session = Now - c.sinceFirstSession;
        analytics.Clear();
        EXPECT_TRUE(Run(Make<TaskSendInitialGemsAnalytics>()));
        const auto events = analytics.EventsOf<Tamsel::Analytics::GainHardCoinEvent>();
        // Asserts instead of expecting, because the lines below read events[0].
        ASSERT_EQ(events.size(), c.sent ? 1u : 0u) << c.sinceFirstSession;
        if (c.sent) {
            EXPECT_EQ(events[0]->Type, Tamsel::Analytics::eGainHardCoinType::START);
            EXPECT_EQ(events[0]->Name, "START");
            EXPECT_EQ(events[0]->Value, 25.0f);
        }
    }
    EXPECT_EQ(preferences.GetInt(key), 1) << "and the last run, within the 300 seconds, sent nothing again";
}

TEST_F(GameTasksTest, TheMainMenuAndTheHeader) {
    auto& header = systems.ui.header;
    systems.tutorialsHelper.running = true;
    EXPECT_TRUE(Run(Make<TaskShowMainMenu>()));
    // The step still completes while a tutorial runs, so the steps after it are not blocked.
    EXPECT_TRUE(systems.trace.empty()) << "nothing is shown while a tutorial runs";

    systems.tutorialsHelper.running = false;
    EXPECT_TRUE(Run(Make<TaskShowMainMenu>()));
    EXPECT_EQ(systems.trace, (Strings{"header Refresh", "header Show", "ui ShowMainMenu"}));
    EXPECT_TRUE(header.IsVisible());
    EXPECT_EQ(header.Shown(), (UI::DefaultBrovanHeader::Counters{true, true, true, true, false, true}));

    // With its show field left as it was made, the step hides the header and sets blockShow; the
    // block outlasts the step and affects the next main menu.
    auto& hide = Make<TaskBlockShowHeader>();
    EXPECT_TRUE(Run(hide));
    EXPECT_EQ(systems.trace, Strings{"header Hide"});
    EXPECT_TRUE(header.blockShow);
    // A block does not stop the main menu step: it refreshes and asks to show as before, the main
    // menu opens, and the header alone refuses.
    EXPECT_TRUE(Run(Make<TaskShowMainMenu>()));
    EXPECT_EQ(systems.trace, (Strings{"header Refresh", "header Show (blocked)", "ui ShowMainMenu"}));
    EXPECT_FALSE(header.IsVisible()) << "a blocked header stays hidden";

    auto& show = Make<TaskBlockShowHeader>();
    show.show = true;
    EXPECT_TRUE(Run(show));
    // Show is recorded without the blocked mark, so the step has to lift the block before it calls
    // Show.
    EXPECT_EQ(systems.trace, (Strings{"header Refresh", "header Show"}));
    EXPECT_FALSE(header.blockShow);
    EXPECT_TRUE(header.IsVisible());
}

// The prize claim and end dialog calls are made even when there is no season. The two recheck
// calls are added when a season is active or in its post-season phase. Starting needs just an
// existing season, and is tried even when that season is already active.
TEST_F(GameTasksTest, TheSeasonStepsActOnTheSeasonThatIsThere) {
    struct Case {
        bool exists, active, post;
        Strings enable;
        Strings start;
    };
    const Strings services{"prizeClaim Unlock", "prizeClaim CheckPrizeClaim", "endDialog EnableEndDialogDisplay"};
    const Strings recheck{"season RecheckClaimedPrizes", "season OnSeasonMilestoneAchieved"};
    // Takes its first list by value, so appending leaves the shared services list unchanged for
    // the other cases.
    auto with = [](Strings a, const Strings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    for (const Case& c :
         {Case{false, false, false, services, {}}, Case{true, false, false, services, {"season TryStartSeason"}},
          Case{true, true, false, with(services, recheck), {"season TryStartSeason"}},
          Case{true, false, true, with(services, recheck), {"season TryStartSeason"}}}) {
        systems.seasons.exists = c.exists;
        systems.seasons.active = c.active;
        systems.seasons.postSeasonActive = c.post;
        EXPECT_TRUE(Run(Make<TaskEnableSeasonServices>()));
        EXPECT_EQ(systems.trace, c.enable);
        EXPECT_FALSE(systems.prizeClaim.ClaimPrizesLocked());
        EXPECT_TRUE(Run(Make<TaskTryStartCurrentSeason>()));
        EXPECT_EQ(systems.trace, c.start);
    }
}

TEST_F(GameTasksTest, OnlyTheFirstBuyableSaleIsOfferedAndTheStepEndsWhenItsMenuCloses) {
    for (const char* id : {"SALE_A", "SALE_B", "SALE_C"}) {
        auto sale = std::make_shared<BrovanSaleDynamicModel>();
        sale->id = id;
        systems.sales.active.push_back(sale);
    }
    // SALE_A is active but cannot be bought, so the step has to pass over it and offer SALE_B;
    // SALE_C could be bought too but is not shown.
    systems.sales.buyable = {"SALE_B", "SALE_C"};
    struct Case {
        bool visible, tutorial;
        Strings expected;
    };
    for (const Case& c :
         {Case{true, false, {"ui ShowSalesMenu SALE_B"}}, Case{false, false, {}}, Case{true, true, {}}}) {
        systems.sales.visible = c.visible;
        systems.tutorialsHelper.running = c.tutorial;
        EXPECT_TRUE(Run(Make<TaskTryShowSalesMenu>()));
        EXPECT_EQ(systems.trace, c.expected);
    }
    // The last case left a tutorial running. Clearing that and keeping sales visible leaves the
    // empty buyable list as the one reason for showing nothing.
    systems.sales.buyable.clear();
    systems.tutorialsHelper.running = false;
    systems.sales.visible = true;
    EXPECT_TRUE(Run(Make<TaskTryShowSalesMenu>()));
    EXPECT_TRUE(systems.trace.empty()) << "no sale can be bought";

    systems.sales.buyable = {"SALE_A"};
    // From here a menu stays up until CloseMenus is called, which exposes the wait that the
    // earlier runs passed through at once.
    systems.closeMenusAtOnce = false;
    auto& step = Make<TaskTryShowSalesMenu>();
    EXPECT_FALSE(Run(step));
    systems.CloseMenus();
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(GameTasksTest, TheSeasonOfferNeedsAllThreeOffersElseThePostSeasonOfferMayShow) {
    struct Case {
        bool pass, manager, pack, post, tutorial;
        Strings expected;
    };
    // With all three offers visible the season menu wins even though the post-season offer is
    // visible too. Without the manager offer the post-season menu takes its place; without the
    // pack and with no post-season offer nothing shows. In the last case a running tutorial
    // suppresses everything.
    for (const Case& c : {Case{true, true, true, true, false, {"ui ShowSeasonOfferMenu pass manager pack"}},
                          Case{true, false, true, true, false, {"ui ShowPostSeasonOfferMenu"}},
                          Case{true, true, false, false, false, {}}, Case{true, true, true, true, true, {}}}) {
        systems.seasonUI.premiumOfferVisible = c.pass;
        systems.seasonUI.managerOfferVisible = c.manager;
        systems.seasonUI.packOfferVisible = c.pack;
        systems.seasonUI.postSeasonOfferVisible = c.post;
        systems.tutorialsHelper.running = c.tutorial;
        EXPECT_TRUE(Run(Make<TaskTryShowSeasonOfferMenu>()));
        EXPECT_EQ(systems.trace, c.expected);
    }
}

TEST_F(GameTasksTest, TheSmallStepsCallTheirServicesAndComplete) {
    struct Case {
        Tamsel::Core::Task* step;
        Strings expected;
    };
    auto& court = Make<TaskPlayCourtMusic>();
    court._song = "CourtTheme";
    // Kept in a variable because it runs twice: in the loop, before the city is loaded, it
    // completes without a call, and after city.Load the same step sets up the bounds.
    auto& bounds = Make<TaskSetupCurrentOfficeCameraBounds>();
    // All the steps are made before the first one runs; the trace is cleared at the start of each
    // run, so making them leaves nothing in the expected lists.
    for (const Case& c :
         {Case{&Make<TaskTryStartTutorial>(), {"tutorialsHelper Enable", "tutorialsHelper TryStartAnyTutorial"}},
          Case{&Make<TaskLoadVolumeData>(), {"sound SetVolume 0.500000", "music SetVolume 0.250000"}},
          Case{&Make<TaskPlayOfficeMusic>(), {"music StopMusic", "music PlayMusic"}},
          Case{&court, {"music PlayMusicLoop CourtTheme"}},
          Case{&Make<TaskSendCharactersToOffice>(), {"theatre MakeCharactersLeave"}}, Case{&bounds, {}}}) {
        EXPECT_TRUE(Run(*c.step)) << c.step->ToString();
        EXPECT_EQ(systems.trace, c.expected) << c.step->ToString();
    }
    systems.city.Load();
    EXPECT_TRUE(Run(bounds));
    EXPECT_EQ(systems.trace, Strings{"city SetupCameraBounds"});
}

TEST_F(GameTasksTest, LeavingTheGamePausesWaitsForTheDisposalAndStopsThePushController) {
    // The game has to be playing first, or the later check that IsPlaying is false would prove
    // nothing about the step.
    gameSystem->Initialize();
    gameSystem->StartGame();
    // Holds the city's disposal open, so the test can look at the state halfway: the game is
    // already paused, and the push controller has not yet been disposed.
    systems.city.holdRelease = true;
    auto& step = Make<TaskDisposeGame>();
    EXPECT_FALSE(Run(step));
    EXPECT_FALSE(gameSystem->IsPlaying());
    EXPECT_EQ(systems.trace.back(), "city Dispose");
    systems.city.Release();
    EXPECT_TRUE(world.RunUntil([&] { return step.IsCompleted(); }, 5));
    // The trace has not been cleared since the step started, so this shows that push is disposed
    // last, after the city has been released.
    EXPECT_EQ(systems.trace.back(), "push Dispose");
    EXPECT_FALSE(gameSystem->IsInitialized());

    // A disposal that fails leaves the step waiting, and the push controller listening.
    gameSystem->Initialize();
    // Turns the hold off, so that the error from vip is what keeps the step waiting this time.
    systems.city.holdRelease = false;
    systems.throwing = {"vip Dispose"};
    LogCapture log;
    auto& failing = Make<TaskDisposeGame>("Failing");
    EXPECT_FALSE(Run(failing));
    // Allows further frames after the failed run, to show that the step does not complete late.
    world.Run(5);
    EXPECT_FALSE(failing.IsCompleted());
    EXPECT_EQ(systems.Only({"push"}), Strings{});
    EXPECT_TRUE(log.Contains("vip Dispose failed"));
}

TEST_F(GameTasksTest, ARestoreThatFailsLeavesItsStepWaiting) {
    // Clears the service's pointer alone; the fixture's own root still exists, but the restore
    // goes through the save service and finds nothing.
    systems.save.root = nullptr;
    LogCapture log;
    auto& step = Make<TaskLoadPersistents>();
    EXPECT_FALSE(Run(step));
    world.Run(5);
    EXPECT_FALSE(step.IsCompleted());
    EXPECT_TRUE(log.Contains("There is no save root to restore"));
}

// A court scene's objects: the court view with zone views below it.
class CourtTasksTest : public GameTasksTest {
protected:
    // Runs after the base constructor, so the world and container are ready. The four views cover
    // a built zone, one whose creation fails, an inactive one and an unbuilt one at level 0; the
    // expected traces follow this order.
    CourtTasksTest() {
        court = &world.CreateObject("Court").AddComponent<Tamsel::Brovan::Trial::CourtView>();
        View("COURT_A", 2, true);
        View("COURT_FAILS", 0, true);
        View("COURT_HIDDEN", 1, false);
        View("COURT_D", 0, true);
        systems.zones.failing = {"COURT_FAILS"};
    }
    // Hangs the view below the court's object and fills in its fields before setting the active
    // state, which decides whether the loading step takes it.
    void View(const std::string& id, int level, bool active) {
        auto& object = world.CreateObject(id, &court->gameObject());
        auto& view = object.AddComponent<Tamsel::Brovan::Zones::BrovanZoneView>();
        view.id = id;
        view.templateId = id + "_ROW";
        view.initialLevel = level;
        object.SetActive(active);
    }
    // Points the step at the fixture's court before it runs. A test that needs another court uses
    // Make and sets the field itself.
    template <class T>
    T& MakeCourtStep() {
        T& step = Make<T>();
        step._courtView = court;
        return step;
    }
    Tamsel::Brovan::Trial::CourtView* court = nullptr;
};

// COURT_HIDDEN is inactive and appears in neither trace. COURT_FAILS gets an error and no bind,
// but loading goes on to COURT_D. At level 2 the logic is refreshed twice, at level 0 once.
TEST_F(CourtTasksTest, TheCourtZonesAreMadeFromTheActiveViewsAndRemovedAgain) {
    LogCapture log;
    EXPECT_TRUE(Run(MakeCourtStep<TaskLoadCourtZones>()));
    // A built zone's bind shows its level, which refreshes its logic and its build indicator, before the step
    // refreshes the logic again.
    EXPECT_EQ(systems.trace,
              (Strings{"zones Create COURT_A", "zone COURT_A BindView", "zone COURT_A RefreshZoneLogic level 2",
                       "zone COURT_A RefreshBuildIndicator", "zone COURT_A RefreshZoneLogic level 2",
                       "zones Create COURT_FAILS", "zones Create COURT_D", "zone COURT_D BindView",
                       "zone COURT_D RefreshBuildIndicator", "zone COURT_D RefreshZoneLogic level 0"}));
    EXPECT_TRUE(log.Contains("Failed to create controller for zone view COURT_FAILS", LogType::Error));
    EXPECT_TRUE(log.Contains("#Court# starting with court zone loading"));
    // The 3 counts the active views COURT_A, COURT_FAILS and COURT_D, not the zones that were
    // actually built.
    EXPECT_TRUE(log.Contains("#Court# finished with court zone loading. zones loaded: 3")) << "the failed one counts";

    EXPECT_TRUE(Run(MakeCourtStep<TaskUnloadCourtZones>()));
    // Removal is asked for the failed zone as well, so the removing step does not depend on which
    // creations succeeded.
    EXPECT_EQ(systems.trace, (Strings{"zones Remove COURT_A", "zones Remove COURT_FAILS", "zones Remove COURT_D"}));
    EXPECT_TRUE(systems.zones.registered.empty());
}

// A court whose camera cannot be set up.
class BrokenCourtView : public Tamsel::Brovan::Trial::CourtView {
public:
    // Hands back a task that has already failed, so the step meets the error without any frames
    // having to pass.
    Platform::Async::Task<> SetUpCamera() override { return Platform::Async::Task<>::FromError("no court camera"); }
};

TEST_F(CourtTasksTest, TheCourtCameraStepWaitsForTheCameraAndStaysWaitingWhenItFails) {
    // The ordinary court comes first, to show that the step can complete when the camera is set
    // up.
    EXPECT_TRUE(Run(MakeCourtStep<TaskSetCourtCameraBounds>()));

    auto& broken = world.CreateObject("BrokenCourt").AddComponent<BrokenCourtView>();
    auto& step = Make<TaskSetCourtCameraBounds>("BrokenStep");
    step._courtView = &broken;
    // Starts capturing before the run, since the error may be logged as soon as the step starts.
    LogCapture log;
    EXPECT_FALSE(Run(step));
    world.Run(5);
    EXPECT_FALSE(step.IsCompleted());
    EXPECT_TRUE(log.Contains("no court camera"));
}

} // namespace
