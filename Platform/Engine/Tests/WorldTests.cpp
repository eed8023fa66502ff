/*
 * Fixes the order of hooks, frame phases and destruction in a World by stepping it and comparing
 * what small components write down. Probe and the Starter family append their label and hook to a
 * journal that the test compares as a whole, while Calls runs a lambda from inside a hook, so that
 * a test can change the world in mid-frame. Most tests share a fixture that holds one World and
 * one journal, and clear the journal when only the later frames matter.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;

// Writes each hook it receives into a shared journal.
class Probe : public ClonableComponent<Probe> {
public:
    // Without a journal a Probe only counts its updates. The defaults also let AddComponent make
    // one with no arguments.
    explicit Probe(std::vector<std::string>* journal = nullptr, std::string label = "p")
        : journal(journal), label(std::move(label)) {}
    std::vector<std::string>* journal;
    std::string label;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted, not noted, so the journal holds the same lifecycle hooks however many frames run.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

class WorldTest : public ::testing::Test {
protected:
    // Application keeps the rate beyond a single test, and the clock test below leaves it at -1,
    // so it is set anew each time.
    void SetUp() override { Application::SetTargetFrameRate(60); }
    std::vector<std::string> journal; // outlives the world, whose end still writes to it
    World world;
};

TEST_F(WorldTest, ComponentHooksFollowActivationAndDestruction) {
    SceneObject& o = world.CreateObject("o");
    Probe& p = o.AddComponent<Probe>(&journal);
    // On an active object Awake and OnEnable run inside AddComponent; Start waits for the next
    // Step.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));

    world.Step();
    EXPECT_EQ(journal.back(), "p.Start");
    EXPECT_EQ(p.updates, 1);

    o.SetActive(false);
    world.Step();
    EXPECT_EQ(p.updates, 1) << "an inactive object is not updated";
    o.SetActive(true);
    p.SetEnabled(false);
    world.Step();
    EXPECT_EQ(p.updates, 1) << "a disabled component is not updated";

    // The reference p dangles once the object is gone, so after the last Step only ref and the
    // journal may be used.
    Ref<Probe> ref(&p);
    p.SetEnabled(true);
    world.Destroy(o);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    // Three enable and disable pairs: the first is closed by SetActive(false), the second by
    // SetEnabled(false), the third by the destruction, which disables before it destroys. Start
    // comes once, since enabling again does not repeat it.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable",
                                                 "p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

// Runs a call from one of its hooks.
class Calls : public Component {
public:
    // Either may stay empty. Calling an empty std::function throws, so the hooks test it first.
    std::function<void()> onUpdate, onDisable;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

TEST_F(WorldTest, AnObjectIsNotDestroyedAtOnceFromInsideItsOwnHooksOrThoseOfObjectsBelowIt) {
    SceneObject& room = world.CreateObject("Room");
    SceneObject& desk = world.CreateObject("Desk", &room);
    SceneObject& other = world.CreateObject("Other");
    auto& calls = desk.AddComponent<Calls>();
    Ref<SceneObject> roomRef(&room), deskRef(&desk), otherRef(&other);
    world.Step();
    LogCapture log;
    // The hook runs on desk, and room is its parent: destroying either here would free the
    // component, and the lambda it holds, in the middle of the call. Both requests are refused
    // with an error, while other lies outside that tree and goes.
    calls.onUpdate = [&] {
        world.DestroyImmediate(desk);
        world.DestroyImmediate(room);
        world.DestroyImmediate(other); // not in the tree whose hook runs
    };
    world.Step();
    EXPECT_TRUE(deskRef && roomRef);
    EXPECT_FALSE(otherRef);
    EXPECT_TRUE(log.Contains("Desk cannot be destroyed at once from inside a hook", LogType::Error));
    EXPECT_TRUE(log.Contains("Room cannot be destroyed at once from inside a hook", LogType::Error));

    // Nor from the hooks its destruction runs; Destroy at the end of the frame serves instead.
    calls.onUpdate = [&] { world.Destroy(room); };
    // Runs when the destruction of room, put off to the end of the frame, disables desk. The
    // request comes while desk is already being destroyed, and both objects must still end up
    // gone.
    calls.onDisable = [&] { world.DestroyImmediate(desk); };
    world.Step();
    EXPECT_FALSE(roomRef);
    EXPECT_FALSE(deskRef);
}

TEST_F(WorldTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    SceneObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    SceneObject& child = world.CreateObject("child", &parent);
    // The child's own flag is on, but its parent is inactive, so Awake is held back along with
    // OnEnable. Activating the parent makes the child active for the first time and runs both.
    child.AddComponent<Probe>(&journal);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(WorldTest, HierarchyFindAndReparenting) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& a = world.CreateObject("A", &root);
    SceneObject& b = world.CreateObject("B", &a);
    b.SetTag("Player");
    // B has no offset of its own, so its world x is 10 + 1 + 0 = 11.
    root.transform().localPosition = {10, 0, 0};
    a.transform().localPosition = {1, 0, 0};
    EXPECT_EQ(b.transform().position(), glm::vec3(11, 0, 0));

    EXPECT_EQ(world.Find("B"), &b);
    EXPECT_EQ(world.Find("Root/A/B"), &b);
    EXPECT_EQ(root.FindChild("A/B"), &b);
    EXPECT_EQ(world.FindGameObjectsWithTag("Player"), std::vector<SceneObject*>{&b});
    a.SetActive(false);
    EXPECT_EQ(world.Find("B"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(root.FindChild("A/B"), &b) << "child lookup sees inactive ones too";
    a.SetActive(true);

    b.SetParent(nullptr); // keeps its world position
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(b.transform().position(), glm::vec3(11, 0, 0));
    // As a root, B took its world x of 11 as its local one. Kept under Root, which stands at 10,
    // that gives 10 + 11 = 21.
    b.SetParent(&root, false); // keeps its local position
    EXPECT_EQ(b.transform().position(), glm::vec3(21, 0, 0));
    {
        LogCapture log;
        // B is under Root by now, so this would close a circle. An object counts as part of its
        // own subtree, which rules out the second call too. A refused call logs an error and
        // leaves the parent as it was.
        root.SetParent(&b);
        EXPECT_EQ(root.parent(), nullptr) << "a parent inside the object's own subtree is refused";
        root.SetParent(&root);
        EXPECT_EQ(root.parent(), nullptr);
        EXPECT_TRUE(log.Contains("Root cannot be placed under B", LogType::Error));
        EXPECT_TRUE(log.Contains("Root cannot be placed under Root", LogType::Error));
    }
    // A was there first and SetParent put B behind it, hence 1.
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.children().front().get(), &b);
}

TEST_F(WorldTest, InstantiateClonesTheTreeWithItsComponents) {
    SceneObject& original = world.CreateObject("Template");
    original.AddComponent<Probe>(nullptr, "template");
    world.CreateObject("Child", &original).AddComponent<Probe>(nullptr, "child");
    // The copy takes over the inactive state, so its components do not run until it is switched on
    // below.
    original.SetActive(false);

    SceneObject& copy = world.Instantiate(original);
    EXPECT_FALSE(copy.activeSelf());
    ASSERT_NE(copy.GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy.GetComponent<Probe>(), original.GetComponent<Probe>());
    EXPECT_EQ(copy.GetComponent<Probe>()->label, "template");
    ASSERT_NE(copy.FindChild("Child"), nullptr);
    // With true, inactive objects count, which gives the Probe of the copy and that of its child.
    // Without it the inactive copy yields none.
    EXPECT_EQ(copy.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_TRUE(copy.GetComponentsInChildren<Probe>().empty());
    copy.SetActive(true);
    world.Step();
    EXPECT_EQ(copy.GetComponent<Probe>()->updates, 1);
    EXPECT_EQ(original.GetComponent<Probe>()->updates, 0);
}

TEST_F(WorldTest, ComponentsAddedDuringAFrameStartOnTheNext) {
    struct Spawner : Component {
        void Update() override {
            // Spawns once only. Without the test each frame would add another Probe and spawned
            // would point to the newest, whose count is still 0 at the last check.
            if (!spawned) spawned = &gameObject().AddComponent<Probe>();
        }
        Probe* spawned = nullptr;
    };
    SceneObject& o = world.CreateObject("o");
    Spawner& s = o.AddComponent<Spawner>();
    world.Step();
    ASSERT_NE(s.spawned, nullptr);
    EXPECT_EQ(s.spawned->updates, 0);
    world.Step();
    EXPECT_EQ(s.spawned->updates, 1);
}

TEST_F(WorldTest, FramePhasesRunInOrderAndHandlersCanBeRemovedWhileRunning) {
    struct Recorder : Component {
        std::vector<std::string>* journal;
        void Update() override { journal->push_back("Update"); }
        void LateUpdate() override { journal->push_back("LateUpdate"); }
    };
    world.CreateObject("o").AddComponent<Recorder>().journal = &journal;
    // The handlers are added out of phase order, so the order in the journal can come only from
    // their phases.
    world.AddFrameHandler([&] { journal.push_back("end"); }, FramePhase::EndOfFrame);
    world.AddFrameHandler([&] { journal.push_back("late"); }, FramePhase::LateUpdate);
    world.AddFrameHandler([&] { journal.push_back("after"); }, FramePhase::AfterUpdate);
    world.AddFrameHandler([&] { journal.push_back("input"); }, FramePhase::Input);
    int self = 0;
    // No phase is given here, and the journal places this default between Input and the
    // components' Update. The id is known only after AddFrameHandler returns, so the lambda
    // captures self by reference and reads it when it runs.
    self = world.AddFrameHandler([&] {
        journal.push_back("first");
        world.RemoveFrameHandler(self);
    });
    world.Step();
    world.Step();
    // The handler that removed itself shows up in the first frame only, and its removal makes no
    // other handler miss a turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "first", "Update", "after", "LateUpdate", "late", "end",
                                                 "input", "Update", "after", "LateUpdate", "late", "end"}));
}

TEST_F(WorldTest, HierarchyHandlersHearWhereTheTreeChanged) {
    SceneObject& list = world.CreateObject("List");
    SceneObject& other = world.CreateObject("Other");
    std::vector<std::string> heard;
    const int handler = world.AddHierarchyHandler([&](SceneObject& object, HierarchyChange change) {
        heard.push_back(object.name() + (change == HierarchyChange::Active ? " active" : " tree"));
    });
    SceneObject& row = world.CreateObject("Row", &list);
    SceneObject& second = world.Instantiate(row, &list);
    second.SetName("Copy");
    row.SetActive(false);
    row.SetActive(false); // no change
    second.SetSiblingIndex(0);
    second.SetSiblingIndex(0); // no change
    row.SetParent(&other);
    second.AddComponent<Probe>();
    world.Destroy(second);
    world.Step();
    world.RemoveHierarchyHandler(handler);
    world.CreateObject("Late", &list);
    // In order: Row is created; its copy arrives, still named Row; Row is switched off; Copy moves
    // to the front; the move of Row reports List, which it leaves, and then Row itself; the added
    // component reports Copy; the destruction reports its parent List. The new name and the
    // repeated calls add nothing, and neither does Late, made after the handler was removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"Row tree", "Row tree", "Row active", "Copy tree", "List tree",
                                               "Row tree", "Copy tree", "List tree"}));
}

// Journals its Start, and its Update and LateUpdate in the classes below that have them.
class Starter : public Component {
public:
    Starter(std::vector<std::string>* journal, std::string label) : journal(journal), label(std::move(label)) {}

protected:
    void Start() override { Note("Start"); }
    // Unlike Probe, this does not test the journal for null, so a Starter must be given one.
    void Note(const char* hook) { journal->push_back(label + "." + hook); }

private:
    std::vector<std::string>* journal;
    std::string label;
};

// Has a turn in the updates of a frame, where a plain Starter has nothing to run after its Start.
class Updater : public Starter {
public:
    using Starter::Starter;

protected:
    void Update() override { Note("Update"); }
};

// Takes part in both passes of a frame, the updates and the late updates that follow them.
class LateUpdater : public Updater {
public:
    using Updater::Updater;

protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

TEST_F(WorldTest, ComponentsWithoutFrameHooksStartInTurnAndTheOthersKeepTheirOrder) {
    world.CreateObject("a").AddComponent<Updater>(&journal, "a");
    world.CreateObject("b").AddComponent<Starter>(&journal, "b");
    world.CreateObject("c").AddComponent<LateUpdater>(&journal, "c");
    auto& d = world.CreateObject("d").AddComponent<Starter>(&journal, "d");
    // Disabled before its first frame, d has its Start put off, not dropped: it runs once d is
    // enabled below.
    d.SetEnabled(false);
    world.Run(2);
    // Starts are no separate pass: each component starts just before its own first Update. That is
    // why b.Start falls between a.Update and c.Start, although b has no Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "c.Start", "c.Update",
                                                 "c.LateUpdate", "a.Update", "c.Update", "c.LateUpdate"}));

    journal.clear();
    d.SetEnabled(true);
    world.CreateObject("e").AddComponent<LateUpdater>(&journal, "e");
    world.Run(2);
    // Though it starts late, d keeps its place from creation, after c and before e. The updates of
    // a frame are all done before its first LateUpdate, so c.LateUpdate comes after e.Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "c.Update", "d.Start", "e.Start", "e.Update",
                                                 "c.LateUpdate", "e.LateUpdate", "a.Update", "c.Update", "e.Update",
                                                 "c.LateUpdate", "e.LateUpdate"}));
}

// Pauses its own updates after as many as it is given, and on demand.
class Pausing : public Updater {
public:
    using Updater::Updater;
    // Only a positive count runs down, so -1 sets no limit. With 2, the second update brings it to
    // 0 and pauses from inside that update; at 0 it no longer counts.
    int updatesLeft = -1;
    void Pause() { PauseUpdates(); }
    void Resume() { ResumeUpdates(); }

protected:
    void Update() override {
        Updater::Update();
        if (updatesLeft > 0 && --updatesLeft == 0) PauseUpdates();
    }
};

TEST_F(WorldTest, AComponentThatPausesItsUpdatesStillStartsAndResumesInItsTurn) {
    world.CreateObject("a").AddComponent<Updater>(&journal, "a");
    auto& b = world.CreateObject("b").AddComponent<Pausing>(&journal, "b");
    world.CreateObject("c").AddComponent<Updater>(&journal, "c");
    // Paused before its first frame, b still starts in its turn and misses only its updates.
    b.Pause();
    world.Run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "c.Start", "c.Update", "a.Update",
                                                 "c.Update"}));

    // Paused, it stays so through a disable; resumed, it is back between a and c, until it pauses itself.
    journal.clear();
    b.SetEnabled(false);
    b.SetEnabled(true);
    world.Step();
    b.updatesLeft = 2;
    b.Resume();
    world.Run(3);
    // The first pair is the Step taken while b was still paused. Of the three frames after Resume,
    // two have b between a and c, and the last has not, as b paused itself in its second update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "c.Update", "a.Update", "b.Update", "c.Update", "a.Update",
                                                 "b.Update", "c.Update", "a.Update", "c.Update"}));

    // Paused and resumed again before its turn: it keeps its turn in that frame.
    journal.clear();
    b.Pause();
    b.Resume();
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(WorldTest, AComponentMadeLiveDuringAFrameIsUpdatedThenOnlyIfItsTurnIsStillToCome) {
    SceneObject& early = world.CreateObject("early");
    early.AddComponent<Updater>(&journal, "early");
    auto& switcher = world.CreateObject("switcher").AddComponent<Calls>();
    SceneObject& late = world.CreateObject("late");
    late.AddComponent<Updater>(&journal, "late");
    // This frame uses up the Starts, so that the journal holds nothing but updates once it is
    // cleared.
    world.Step();
    early.SetActive(false);
    late.SetActive(false);
    world.Step();
    journal.clear();

    int switches = 0;
    // When the switcher runs, the turn of early has passed and that of late is still to come. So
    // in this frame only late is updated, and early joins in the next.
    switcher.onUpdate = [&] {
        ++switches;
        early.SetActive(true);
        late.SetActive(true);
    };
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Update"}));
    EXPECT_EQ(switches, 1);
    world.Step();
    // The journal was not cleared, so its first entry is from the frame before. Activating objects
    // that are already active changes nothing, and each is updated once.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Update", "early.Update", "late.Update"}));
    EXPECT_EQ(switches, 2);
}

TEST_F(WorldTest, AComponentDestroyedDuringAFrameIsNotVisitedAgain) {
    SceneObject& killer = world.CreateObject("killer");
    auto& calls = killer.AddComponent<Calls>();
    SceneObject& victim = world.CreateObject("victim");
    victim.AddComponent<Probe>();
    SceneObject& lateVictim = world.CreateObject("lateVictim");
    lateVictim.AddComponent<LateUpdater>(&journal, "lateVictim");
    Probe& after = world.CreateObject("after").AddComponent<Probe>();
    world.Step();
    journal.clear();

    Probe* spawned = nullptr;
    calls.onUpdate = [&] {
        // Lets the lambda act in one frame only: later on, victim refers to an object that no
        // longer exists and must not be destroyed again.
        if (spawned) return;
        world.DestroyImmediate(victim);
        // May take the freed component's place in memory; it waits for the next frame all the same.
        spawned = &world.CreateObject("spawned").AddComponent<Probe>();
    };
    // This phase lies between the two passes, so lateVictim has had its Update but not its
    // LateUpdate. The handler is removed after one frame because its reference dangles from then
    // on.
    const int handler = world.AddFrameHandler([&] { world.DestroyImmediate(lateVictim); }, FramePhase::AfterUpdate);
    world.Step();
    world.RemoveFrameHandler(handler);
    EXPECT_EQ(world.Find("victim"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"lateVictim.Update"})) << "no LateUpdate once destroyed";
    // One update from each Step so far: the removal of an object ahead of it made the loop neither
    // skip it nor visit it twice.
    EXPECT_EQ(after.updates, 2);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    world.Step();
    EXPECT_EQ(after.updates, 3);
    EXPECT_EQ(spawned->updates, 1);
}

TEST_F(WorldTest, SimulatedClockScalesGameTimeAndCapsSlowFrames) {
    // 60 frames of 1/60 second make one second, on the game clock and on the real one alike, as
    // the time scale is still 1.
    world.Run(60);
    EXPECT_EQ(world.time().frameCount(), 60);
    EXPECT_NEAR(world.time().time(), 1.0, 1e-9);
    EXPECT_NEAR(world.time().realtimeSinceStartup(), 1.0, 1e-9);

    world.time().SetTimeScale(2.0f);
    world.Step();
    // The scale doubles the game's delta and leaves the unscaled one at the frame step.
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.0f / 60.0f);

    Time t;
    t.Advance(5.0); // one very slow frame
    // The delta stops at the maximum, while the real clock takes the full 5 seconds.
    EXPECT_FLOAT_EQ(t.deltaTime(), t.maximumDeltaTime());
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup(), 5.0);

    Application::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(world.frameStep(), 1.0 / 30.0);
    // A rate of -1 gives no step of its own, so the world falls back to 60 frames a second.
    Application::SetTargetFrameRate(-1);
    EXPECT_DOUBLE_EQ(world.frameStep(), 1.0 / 60.0);
}

TEST_F(WorldTest, ScenesUnloadTheirObjectsAndPersistentOnesSurvive) {
    Scene& second = world.CreateScene("Second");
    world.SetActiveScene(second);
    // New objects go into the active scene, so both start out in Second, and DontDestroyOnLoad
    // must come before the unload to spare kept.
    SceneObject& temporary = world.CreateObject("temporary");
    temporary.AddComponent<Probe>(&journal, "temporary");
    SceneObject& kept = world.CreateObject("kept");
    world.DontDestroyOnLoad(kept);
    Ref<SceneObject> keptRef(&kept), temporaryRef(&temporary);

    world.UnloadScene(second);
    // No Step is needed: unloading destroys the objects before it returns, and Main becomes the
    // active scene again.
    EXPECT_FALSE(temporaryRef);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(world.activeScene().name(), "Main");
    EXPECT_EQ(world.Find("kept"), &kept);
    EXPECT_EQ(journal.back(), "temporary.OnDestroy");
}

TEST_F(WorldTest, OnDestroyRunsForEveryObjectWhenTheWorldEnds) {
    std::vector<std::string> lines;
    {
        // The block ends this World while lines, declared outside it, is still there for the
        // OnDestroy hooks to write to.
        World w;
        w.CreateObject("a").AddComponent<Probe>(&lines, "a");
        w.CreateObject("b").AddComponent<Probe>(&lines, "b");
    }
    // The last entry belongs to b and a has exactly one, so a went first, in the order of
    // creation.
    EXPECT_EQ(lines.back(), "b.OnDestroy");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.OnDestroy"), 1);
}

// Reads the keyboard in its Update, as game components do.
class KeyReader : public Component {
public:
    // One entry for each frame, so the index tells in which frame the key was seen.
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(Keyboard::Of(world()).GetKeyDown("1")); }
};

TEST(Keyboard, APressedKeyIsDownForEveryComponentDuringTheNextFrameOnly) {
    World world;
    auto& first = world.CreateObject("A").AddComponent<KeyReader>();
    auto& second = world.CreateObject("B").AddComponent<KeyReader>();
    world.Step();
    // The press comes after the first frame and counts from the next Step on: the second frame
    // sees the key down, the third no longer does.
    Keyboard::Of(world).Press("1");
    EXPECT_FALSE(Keyboard::Of(world).GetKeyDown("1")) << "not before the frame it goes down in";
    world.Run(2);
    EXPECT_EQ(first.seen, (std::vector<bool>{false, true, false}));
    // Reading the key in the first component does not use it up for the second.
    EXPECT_EQ(second.seen, first.seen);
    EXPECT_FALSE(Keyboard::Of(world).GetKeyDown("2"));
}

} // namespace
