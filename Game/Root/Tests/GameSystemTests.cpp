/*
 * Checks the order in which the game root drives its systems through initialising, starting,
 * ticking, saving and disposal. Each test acts on the root, then compares the trace left by the
 * recording systems with an expected list. The walk module is real, so it is checked through its
 * clock and its log instead. Tests clear the trace between steps, so that a comparison covers only
 * the action before it.
 */
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::GameSystem;
using Tamsel::Brovan::Game::Testing::RecordingGameSystems;
using Strings = std::vector<std::string>;

// The expected orders come from the recording helper, so a changed order is edited there and not
// in the tests.
const Strings& initializeOrder = RecordingGameSystems::InitializeOrder();
const Strings& tickOrder = RecordingGameSystems::TickOrder();
const Strings& disposeBeforeCity = RecordingGameSystems::DisposeOrderToTheCity();
const Strings& disposeAfterCity = RecordingGameSystems::DisposeOrderAfterTheCity();

// Takes the first list by value, so the shared orders stay unchanged.
Strings Joined(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The game root on a scene object of its own, injected with recording systems and a real walk module.
class GameSystemTest : public ::testing::Test {
protected:
    // The bindings must be in place before Build, and Build before Resolve. The root is made by
    // the world and not by the container, so it has to be injected by hand, after which it can be
    // initialised.
    GameSystemTest() {
        systems.Bind(container, {});
        container.Bind<Tamsel::Walk::UnitWalkSystem>().AsSingle();
        container.Build();
        walk = &container.Resolve<Tamsel::Walk::UnitWalkSystem>();
        root = &world.CreateObject("GameSystem").AddComponent<GameSystem>();
        container.Inject(*root);
    }

    // Brings the root into play and drops the entries made on the way, so a test's trace starts
    // with its own first action.
    void Play() {
        root->Initialize();
        root->StartGame();
        systems.trace.clear();
    }

    // Declared first so that it goes last: the game root still uses the walk module while the world ends.
    Platform::DI::DiContainer container;
    // Declared before the world, so it too outlives the game root.
    RecordingGameSystems systems;
    Platform::Engine::World world;
    // Both pointers are borrowed: the container owns the walk module and the world owns the root.
    Tamsel::Walk::UnitWalkSystem* walk = nullptr;
    GameSystem* root = nullptr;
};

TEST_F(GameSystemTest, InitialisesOnceInOrderThenStartsPlay) {
    root->Initialize();
    EXPECT_EQ(systems.trace, initializeOrder) << "marketing waits for play; music, session and save are not touched";
    EXPECT_TRUE(root->IsInitialized());
    EXPECT_FALSE(root->IsPlaying());
    // The trace was not cleared, so a second run would show as extra entries.
    root->Initialize();
    EXPECT_EQ(systems.trace.size(), initializeOrder.size()) << "a second Initialize is ignored";

    // Made before play so that StartGame finds two zones to refresh; the clear then drops the
    // entries of their creation.
    systems.zones.Create("ZONE_A", "ROW_A");
    systems.zones.Create("ZONE_B", "ROW_B");
    systems.trace.clear();
    root->StartGame();
    EXPECT_EQ(systems.trace, (Strings{"quests RefreshActiveQuestGroup", "vip CreateDefaultVip", "marketing Initialize",
                                      "builders StartService", "session AddActiveSessionToCount",
                                      "skills RefreshAllSkills", "zone ZONE_A RefreshBuildIndicator",
                                      "zone ZONE_B RefreshBuildIndicator", "managers InitializeScene"}));
    EXPECT_TRUE(root->IsPlaying());
}

TEST_F(GameSystemTest, TicksInOrderOnlyWhileInitialisedAndPlaying) {
    // Resume alone makes the root playing without initialising it; the Pause below undoes that, so
    // the next case is the reverse, initialised but not playing.
    root->Resume();
    root->Tick(0.1f);
    EXPECT_TRUE(systems.trace.empty()) << "playing but not initialised";
    root->Pause();
    root->Initialize();
    systems.trace.clear();
    root->Tick(0.1f);
    EXPECT_TRUE(systems.trace.empty()) << "initialised but not started";

    root->StartGame();
    systems.trace.clear();
    // The walk's clock moves on between the zones and the video: the walk steps run there.
    std::vector<double> walkTimes;
    // Reads the walk clock as these two entries are recorded, which places the walk step between
    // them.
    systems.observer = [&](const std::string& entry) {
        if (entry == "zones Tick" || entry == "video Tick") walkTimes.push_back(walk->GetCurrentTime());
    };
    const double before = walk->GetCurrentTime();
    root->Tick(0.25f);
    EXPECT_EQ(systems.trace, tickOrder);
    ASSERT_EQ(walkTimes.size(), 2u);
    // Zones still see the old time and the video sees it one step of 0.25 later.
    EXPECT_DOUBLE_EQ(walkTimes[0], before);
    EXPECT_DOUBLE_EQ(walkTimes[1], before + 0.25);
    // One delta for each entry, so every ticked system got the frame's full 0.25.
    EXPECT_EQ(systems.deltaTimes, std::vector<float>(tickOrder.size(), 0.25f));

    root->Pause();
    systems.trace.clear();
    root->Tick(0.25f);
    EXPECT_TRUE(systems.trace.empty()) << "paused: nothing ticks, the UI and the walk included";
    // The clock still stands where the one tick before the pause left it.
    EXPECT_DOUBLE_EQ(walk->GetCurrentTime(), before + 0.25);
    root->Resume();
    root->Tick(0.25f);
    EXPECT_EQ(systems.trace, tickOrder);
}

TEST_F(GameSystemTest, TheEngineTicksItEachFrameAndAFailingSystemEndsOnlyThatFramesTick) {
    Play();
    world.Step();
    EXPECT_EQ(systems.trace, tickOrder);
    EXPECT_FLOAT_EQ(systems.deltaTimes.front(), static_cast<float>(world.frameStep()));

    // Names the entry whose call is to throw; it is still recorded first.
    systems.throwing = {"zones Tick"};
    systems.trace.clear();
    Platform::Engine::LogCapture log;
    world.Step();
    // The 6 counts the entries up to and including "zones Tick", so it has to change when a system
    // is put in before the zones.
    EXPECT_EQ(systems.trace, Strings(tickOrder.begin(), tickOrder.begin() + 6));
    EXPECT_TRUE(log.Contains("zones Tick failed", Platform::Engine::LogType::Exception));
    systems.throwing.clear();
    systems.trace.clear();
    world.Step();
    EXPECT_EQ(systems.trace, tickOrder) << "the next frame ticks again";
}

TEST_F(GameSystemTest, SavesOnlyWhilePlaying) {
    struct Case {
        bool playing;
        bool force;
        Strings expected;
    };
    root->Initialize();
    // Forcing only chooses the remote save over the plain one; it does not get past a pause, as
    // the second case shows.
    for (const Case& c : {Case{false, false, {}}, Case{false, true, {}}, Case{true, false, {"save Save"}},
                          Case{true, true, {"save ForceSaveInRemote"}}}) {
        c.playing ? root->Resume() : root->Pause();
        systems.trace.clear();
        root->SaveGame(c.force);
        EXPECT_EQ(systems.trace, c.expected) << "playing " << c.playing << ", forced " << c.force;
    }
}

TEST_F(GameSystemTest, DisposesInOrderWaitingForTheCityAndCanInitialiseAgain) {
    // Disposing before any Initialize succeeds at once.
    Platform::Async::Task<> never = root->Dispose();
    EXPECT_TRUE(never.IsSucceeded());
    EXPECT_TRUE(systems.trace.empty()) << "a game never initialised touches nothing";

    Play();
    root->Pause();
    // Holds the city's release open, so disposal stops halfway: the task is pending and the root
    // still counts as initialised.
    systems.city.holdRelease = true;
    Platform::Async::Task<> disposed = root->Dispose();
    EXPECT_EQ(systems.trace, disposeBeforeCity);
    EXPECT_FALSE(disposed.IsCompleted());
    EXPECT_TRUE(root->IsInitialized());

    // The rest of the disposal runs inside this call, with no frame stepped, so the task can be
    // checked right away.
    systems.city.Release();
    EXPECT_TRUE(disposed.IsSucceeded()) << disposed.ErrorMessage();
    EXPECT_EQ(systems.trace, Joined(disposeBeforeCity, disposeAfterCity)) << "prestige, music and session stay";
    EXPECT_FALSE(root->IsInitialized());
    EXPECT_FALSE(root->IsPlaying());

    systems.trace.clear();
    root->Initialize();
    EXPECT_EQ(systems.trace, initializeOrder);
}

TEST_F(GameSystemTest, AFailingDisposalStopsThereAndTheGameStaysInitialised) {
    for (const std::string& failing : {std::string("vip Dispose"), std::string("zones Dispose")}) {
        root->Initialize();
        // Cleared so that the last entry checked below belongs to this disposal.
        systems.trace.clear();
        systems.throwing = {failing};
        Platform::Async::Task<> disposed = root->Dispose();
        EXPECT_TRUE(disposed.IsFaulted()) << failing;
        EXPECT_EQ(disposed.ErrorMessage(), failing + " failed");
        EXPECT_EQ(systems.trace.back(), failing) << "the systems after it are not disposed";
        EXPECT_TRUE(root->IsInitialized());
        systems.throwing.clear();
        // A second try succeeds once nothing throws. It also leaves the root uninitialised,
        // without which the next round's Initialize would be ignored.
        ASSERT_TRUE(root->Dispose().IsSucceeded());
    }
}

TEST_F(GameSystemTest, GoingWithItsSceneEndsTheWalkJobAndReleasesTheWalkBuffers) {
    Play();
    // Takes the root component with it, so `root` must not be used from here on; the walk module
    // lives on in the container.
    world.DestroyImmediate(root->gameObject());
    // Capturing starts after the destruction, so the message found must come from the Initialize
    // call below.
    Platform::Engine::LogCapture log;
    // Serves as a probe: the logged error shows that the walk was already finished when its game
    // root went.
    walk->Initialize(0.0);
    EXPECT_TRUE(log.Contains("#Walk# the walk system has been finished", Platform::Engine::LogType::Error));
}

} // namespace
