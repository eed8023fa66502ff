/*
 * Checks Animator graphs written as scene data, from text to running state machine. One test reads
 * a graph, builds and wakes it, compares its dump and then ticks it through its transitions, also
 * in an instantiated copy. Another feeds in faulty graphs and looks for the message each must
 * give. The last shows that names of state behaviours are shared between registries.
 */
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneData/SceneDescriber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::SceneData;
using Platform::Engine::Animator;
using Platform::Engine::AnimatorStateInfo;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

// Notes the name of each state it is told has ended, so a test can see both that the call came and
// for which state.
class ExitCounter final : public Platform::Engine::StateMachineBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { exits.push_back(info.name); }
    std::vector<std::string> exits;
};

// GoogleTest makes a new fixture for each test, so each starts with its own registry and an empty
// world. The types must be registered before Read is called.
class AnimatorDataTest : public ::testing::Test {
protected:
    AnimatorDataTest() {
        RegisterEngineComponents(registry);
        registry.RegisterBehaviour<ExitCounter>("ExitCounter");
    }

    // Takes the JSON of one component and wraps it in a file with a single root, 'Person'. Every
    // error place in these tests therefore begins at objects[0].components[0].
    SceneDataReader::Result Read(const std::string& animator) {
        return SceneDataReader::Read(R"({"objects": [{"name": "Person", "components": [)" + animator + "]}]}", "test",
                                     registry);
    }

    ComponentRegistry registry;
    World world;
};

TEST_F(AnimatorDataTest, AnAuthoredGraphRunsAndDumpsAsWritten) {
    auto read = Read(R"({"type": "Animator", "defaultState": "Idle",
        "states": {"Idle": {}, "Walk": {}, "Greet": {"length": 0.5, "next": "Idle"}},
        "parameters": {"isMoving": false},
        "transitions": [{"from": "Idle", "to": "Walk", "parameter": "isMoving"},
                        {"from": "Walk", "to": "Idle", "parameter": "isMoving", "value": false}],
        "behaviours": {"Greet": ["ExitCounter"]}})");
    // An assertion and not an expectation, because the next lines use the scene; on failure it
    // prints the reader's message.
    ASSERT_TRUE(read.scene) << read.error;
    std::vector<SceneObject*> roots = read.scene->Build(world, world.activeScene());
    read.scene->Wake();
    ASSERT_EQ(roots.size(), 1u);

    // The dump shows more than was written: states come sorted by name, with Greet before Idle,
    // and omitted fields appear with their defaults, such as length 0 and value true.
    EXPECT_EQ(
        SceneDescriber::Describe(*roots[0], registry),
        "Person tag=Untagged layer=0 active=true position=[0, 0, 0] rotation=[1, 0, 0, 0] scale=[1, 1, 1]\n"
        "  - Animator enabled=true: states {\"Greet\": {length 0.5, next \"Idle\"}, \"Idle\": {length 0, next \"\"}, "
        "\"Walk\": {length 0, next \"\"}}, defaultState \"Idle\", parameters {\"isMoving\": false}, "
        "transitions [{from \"Idle\", to \"Walk\", parameter \"isMoving\", value true}, "
        "{from \"Walk\", to \"Idle\", parameter \"isMoving\", value false}], "
        "behaviours {\"Greet\": [\"ExitCounter\"]}\n");

    // The declared default holds the walk back until game code sets the parameter.
    Animator& animator = *roots[0]->GetComponent<Animator>();
    animator.Tick(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
    // The first transition gives no value and so waits for true. The second asks for false, which
    // is why clearing the parameter below leads back to Idle.
    animator.SetBool("isMoving", true);
    animator.Tick(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Walk");
    animator.SetBool("isMoving", false);
    animator.Tick(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");

    // The clip length times the state out; the behaviour named in the data hears it, in the copy as well.
    Animator& copied = *world.Instantiate(*roots[0]).GetComponent<Animator>();
    // Greet is entered directly, as no transition leads to it.
    copied.Play("Greet");
    copied.Tick(0.0f);
    // Greet lasts 0.5. After this step 0.25 has passed and the state holds; the next step makes it
    // 0.5, and 'next' leads to Idle. Both numbers are exact as floats, so the sum meets the length
    // without rounding.
    copied.Tick(0.25f);
    EXPECT_EQ(copied.GetCurrentAnimatorStateInfo().name, "Greet");
    copied.Tick(0.25f);
    EXPECT_EQ(copied.GetCurrentAnimatorStateInfo().name, "Idle");
    std::vector<ExitCounter*> counters = copied.GetBehaviours<ExitCounter>();
    ASSERT_EQ(counters.size(), 1u);
    // One entry proves that the copy's behaviour was told once, and that it gets the name of the
    // state being left, not of Idle.
    EXPECT_EQ(counters[0]->exits, std::vector<std::string>{"Greet"});
}

// Each case breaks one rule of the graph: no states, a missing field, a negative length, or a name
// in defaultState, next, transitions or behaviours that leads nowhere.
TEST_F(AnimatorDataTest, AGraphThatNamesWhatIsNotThereIsRefused) {
    struct Case {
        const char* animator;
        const char* error;
    };
    // The errors are fragments of the full message. The one for 'Nope' stops after 'known: ', so
    // the list that follows can change without breaking the test.
    const Case cases[] = {
        {R"({"type": "Animator", "defaultState": "Idle", "states": {}})", "states (Animator): must not be empty"},
        {R"({"type": "Animator", "states": {"Idle": {}}})", "missing field 'defaultState'"},
        {R"({"type": "Animator", "defaultState": "Run", "states": {"Idle": {}}})", "defaultState 'Run' is not a state"},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {"length": -1}}})",
         "must be at least 0, got -1"},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {"length": 1, "next": "Gone"}}})",
         "state 'Idle' goes on to 'Gone', which is not a state"},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}},
             "transitions": [{"to": "Walk", "parameter": "isMoving"}]})",
         "a transition to 'Walk' names a state that does not exist"},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}},
             "transitions": [{"to": "Idle"}]})",
         "missing field 'parameter'"},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}}, "behaviours": {"Idle": ["Nope"]}})",
         "unknown state behaviour 'Nope'; known: "},
        {R"({"type": "Animator", "defaultState": "Idle", "states": {"Idle": {}},
             "behaviours": {"Walk": ["ExitCounter"]}})",
         "behaviours are placed on 'Walk', which is not a state"},
    };
    // Expectations let the loop go on after a failure, and the printed input tells which case it
    // was.
    for (const Case& c : cases) {
        SceneDataReader::Result read = Read(c.animator);
        EXPECT_FALSE(read.scene) << c.animator;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.animator << "\n  got: " << read.error;
    }
}

// The name is registered through a local registry and then found through the global one. It can
// already be taken by the fixture above in the same run, which does no harm because it is the same
// type.
TEST(ComponentRegistry, AStateBehaviourNameBelongsToOneTypeForTheProcess) {
    ComponentRegistry registry;
    EXPECT_TRUE(registry.RegisterBehaviour<ExitCounter>("ExitCounter"));
    ASSERT_NE(ComponentRegistry::Global().CreateBehaviour("ExitCounter"), nullptr)
        << "an animator reads its behaviours from one table";
    // Must exist before the refused registration, whose error it is there to catch.
    Platform::Engine::LogCapture log;
    // A different type under a taken name is turned down and logged.
    EXPECT_FALSE(registry.RegisterBehaviour<Platform::Engine::StateMachineBehaviour>("ExitCounter"));
    EXPECT_TRUE(log.Contains("The state behaviour name 'ExitCounter' is taken by", Platform::Engine::LogType::Error));
}

} // namespace
