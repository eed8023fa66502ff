/*
 * Tests reading, building and waking scene data with two small components made for the purpose.
 * The first test follows one valid file through all its stages and checks fields, references and
 * wake calls. The others hold the refusals with their exact places, the line between a cycle and a
 * shared target, and the rules for component names. Scene text is given inline, so no file is
 * opened.
 */
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::SceneData;
using Platform::Engine::Component;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

// Has one field for each case the reader treats differently: a plain number with a lower limit, an
// object reference, a component reference, and a list of component references that must not form a
// cycle.
class Beacon : public Component {
public:
    float strength = 1.0f;
    Ref<SceneObject> target;
    Ref<Beacon> next;
    std::vector<Ref<Beacon>> links;
    // Not listed in DescribeFields, so scene data cannot set it and only Awake changes it.
    int awakeCount = 0;

    static void DescribeFields(Platform::Fields::Fields<Beacon>& f) {
        f("strength", &Beacon::strength).Min(0);
        f("target", &Beacon::target);
        f("next", &Beacon::next);
        // Only 'links' is acyclic. 'next' refers to the same type without that rule, which lets
        // the tests compare the two.
        f("links", &Beacon::links).Acyclic();
    }

protected:
    void Awake() override { ++awakeCount; }
};

// Lists no fields and is not a Beacon, so it serves as the component a Beacon reference must pass
// over or refuse.
class Marker : public Component {};

class SceneDataTest : public ::testing::Test {
protected:
    SceneDataTest() {
        registry.Register<Beacon>("Beacon");
        registry.Register<Marker>("Marker");
    }

    // The path is only the name that messages begin with.
    SceneDataReader::Result Read(const std::string& text) {
        return SceneDataReader::Read(text, "Data/Scenes/Test.json", registry);
    }

    ComponentRegistry registry;
    World world;
};

// The references use each form of path: 'Root/Child' from the top of the file, './Child/Grand'
// from the object itself with and without a type, and '..' from Grand to Child.
TEST_F(SceneDataTest, BuildsTheObjectTreeWithFieldsAndReferencesHeldAsleepUntilWoken) {
    auto read = Read(R"({
      "objects": [
        {"name": "Root", "tag": "Player", "layer": 3, "position": [1, 2, 3],
         "components": [{"type": "Beacon", "strength": 2.5, "target": "Root/Child", "next": "./Child/Grand:Beacon",
                         "links": ["./Child/Grand", null]}],
         "children": [
           {"name": "Child", "active": false, "components": [{"type": "Marker", "enabled": false}],
            "children": [{"name": "Grand", "components": [{"type": "Marker"}, {"type": "Beacon", "target": ".."}]}]}
         ]},
        {"name": "Other"}
      ]})");
    ASSERT_TRUE(read.scene) << read.error;
    std::vector<SceneObject*> roots = read.scene->Build(world, world.activeScene());
    ASSERT_EQ(roots.size(), 2u);
    SceneObject& root = *roots[0];
    Beacon* beacon = root.GetComponent<Beacon>();
    ASSERT_NE(beacon, nullptr);
    // Build has already attached the component, but its root is held inactive.
    EXPECT_EQ(beacon->awakeCount, 0) << "nothing wakes before Wake";
    EXPECT_FALSE(root.activeSelf());

    read.scene->Wake();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(beacon->awakeCount, 1);
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(root.transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(beacon->strength, 2.5f);

    SceneObject* child = root.FindChild("Child");
    SceneObject* grand = root.FindChild("Child/Grand");
    ASSERT_TRUE(child && grand);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(child->GetComponent<Marker>()->enabled());
    // An object reference, bound by Build once the child existed.
    EXPECT_EQ(beacon->target.Get(), child);
    Beacon* grandBeacon = grand->GetComponent<Beacon>();
    EXPECT_EQ(beacon->next.Get(), grandBeacon);
    ASSERT_EQ(beacon->links.size(), 2u);
    // Grand holds a Marker and then a Beacon. The path gives no type, so the Marker is passed over
    // because it does not fit the field.
    EXPECT_EQ(beacon->links[0].Get(), grandBeacon) << "the first component of the field's type";
    // A null in the list keeps its place as an empty reference, which is why the size above is 2.
    EXPECT_FALSE(beacon->links[1]);
    EXPECT_EQ(grandBeacon->target.Get(), child);
    // Grand's own flag is true by default, but Child was authored inactive, so waking the root
    // does not reach it.
    EXPECT_EQ(grandBeacon->awakeCount, 0) << "an inactive parent keeps its children asleep";
}

// Where the expected text begins with the file name, it pins the whole place as well; the shorter
// ones check only the wording.
TEST_F(SceneDataTest, AFaultyFileIsRefusedWholeWithTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The unfinished text is 13 characters long, so its error is reported at column 14, just past
    // the end. In the four-object cycle, C is listed with B before D, so the search goes A, C, B
    // and back to A without visiting D. The last case is the shortest cycle there is: '.' makes a
    // component refer to itself.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "strenght": 1}]}]})",
         "Data/Scenes/Test.json: objects[0].components[0] (Beacon): unknown field 'strenght'"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "C", "components": [{"type": "Bacon"}]}]}]})",
         "Data/Scenes/Test.json: objects[1].children[0].components[0]: unknown component type 'Bacon'"},
        {R"({"objects": [{"name": "A", "components": [{"strength": 1}]}]})",
         "Data/Scenes/Test.json: objects[0].components[0]: missing field 'type'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "strength": -1}]}]})",
         "Data/Scenes/Test.json: objects[0].components[0].strength (Beacon): must be at least 0, got -1"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "target": "A/Missing"}]}]})",
         "Data/Scenes/Test.json: objects[0].components[0].target (Beacon): 'A/Missing' names no object"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "next": "B"}]}, {"name": "B"}]})",
         "Data/Scenes/Test.json: objects[0].components[0].next (Beacon): 'B' has no Beacon"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "next": "B:Marker"}]},
                         {"name": "B", "components": [{"type": "Marker"}, {"type": "Beacon"}]}]})",
         "'B:Marker' has no Beacon"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "target": "B"}]}, {"name": "B"}, {"name": "B"}]})",
         "'B' is ambiguous: 2 objects are named 'B' there"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "target": "../X"}]}]})",
         "'../X' goes above the top of the file"},
        {R"({"objects": [{"name": "A/B"}]})", "objects[0]: the name 'A/B' holds '/' or ':'"},
        {R"({"objects": [{"name": "A", "chidlren": []}]})", "objects[0]: unknown field 'chidlren'"},
        {R"({"objecs": []})", "Data/Scenes/Test.json: unknown field 'objecs'"},
        {R"({"objects": [)", "Data/Scenes/Test.json: line 1, column 14"},
        {R"({"objects": [
              {"name": "A", "components": [{"type": "Beacon", "links": ["C"]}]},
              {"name": "B", "components": [{"type": "Beacon", "links": ["A"]}]},
              {"name": "C", "components": [{"type": "Beacon", "links": ["B", "D"]}]},
              {"name": "D", "components": [{"type": "Beacon"}]}]})",
         "Data/Scenes/Test.json: cycle through 'links': A (Beacon) -> C (Beacon) -> B (Beacon) -> A (Beacon)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Beacon", "links": ["."]}]}]})",
         "cycle through 'links': A (Beacon) -> A (Beacon)"},
    };
    for (const Case& c : cases) {
        SceneDataReader::Result read = Read(c.text);
        EXPECT_FALSE(read.scene) << c.text;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << "\n  got: " << read.error;
    }
}

// By 'links', A leads to B and C, and B leads to C. The search finishes C by way of B and then
// meets it again from A as done, not as open. The 'next' references from B to A and C to B would
// close a loop, but they are never recorded as edges.
TEST_F(SceneDataTest, ReferencesThatOnlyShareTargetsAreNoCycle) {
    auto read = Read(R"({"objects": [
        {"name": "A", "components": [{"type": "Beacon", "links": ["B", "C"]}]},
        {"name": "B", "components": [{"type": "Beacon", "links": ["C"], "next": "A"}]},
        {"name": "C", "components": [{"type": "Beacon", "next": "B"}]}]})");
    EXPECT_TRUE(read.scene) << "a cycle through a field that allows one ('next') is fine: " << read.error;
}

TEST(ComponentRegistry, ANameBelongsToOneType) {
    ComponentRegistry registry;
    Platform::Engine::LogCapture log;
    EXPECT_TRUE(registry.Register<Beacon>("Beacon"));
    EXPECT_TRUE(registry.Register<Beacon>("Beacon")) << "registering again is harmless";
    // The name stays with the first type; another type asking for it gets false and an error in
    // the log.
    EXPECT_FALSE(registry.Register<Marker>("Beacon"));
    EXPECT_TRUE(log.Contains("The component type name 'Beacon' is taken by", Platform::Engine::LogType::Error));
    // A colon separates path and type in a reference: 'X:a:b' would be split at the last one,
    // giving the type 'b', so a type named 'a:b' could never be found.
    EXPECT_FALSE(registry.Register<Marker>("a:b"));
    // Registering twice left one entry, and the refused names left none.
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"Beacon"});
}

} // namespace
