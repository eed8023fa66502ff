/*
 * Reads a small scene from JSON text, builds and wakes it in a World, and compares the describer's
 * output with a fixed string, character for character. Sign supplies the different kinds of field
 * through DescribeFields, and is registered before the read because the reader gets its component
 * types from the registry. The text expected for the subtree is used again inside the whole-world
 * text, so a change of layout shows up in both checks.
 */
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/MaterialFields.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneData/SceneDescriber.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Platform::SceneData;
using Platform::Engine::Component;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

enum class Mood { Calm, Busy };
// The unnamed parameter only selects the overload by enum type. The table is a function static, so
// the returned reference stays valid.
inline const Platform::Fields::EnumNames<Mood>& EnumFieldNames(Mood) {
    static const Platform::Fields::EnumNames<Mood> names{{Mood::Calm, "CALM"}, {Mood::Busy, "BUSY"}};
    return names;
}

// A plain nested value, not a component: it is printed in braces inside its owner's line. The JSON
// gives only "at", so scale keeps its 1.0f and prints as "scale 1".
struct Pivot {
    float scale = 1.0f;
    Ref<SceneObject> at;
    static void DescribeFields(Platform::Fields::Fields<Pivot>& f) {
        f("scale", &Pivot::scale);
        f("at", &Pivot::at);
    }
};

// Every form of field a scene component may hold.
class Sign : public Component {
public:
    std::string id;
    int level = 0;
    bool open = true;
    Mood mood = Mood::Calm;
    std::vector<int> levels;
    std::map<std::string, float> weights;
    Pivot pivot;
    Ref<Sign> next;
    std::shared_ptr<Platform::Engine::Material> look;

    // The order of these calls is the order of the output, whatever the JSON does: "open" is
    // missing there, yet it prints between level and mood with its default, true.
    static void DescribeFields(Platform::Fields::Fields<Sign>& f) {
        f("id", &Sign::id);
        f("level", &Sign::level);
        f("open", &Sign::open);
        f("mood", &Sign::mood);
        f("levels", &Sign::levels);
        f("weights", &Sign::weights);
        f("pivot", &Sign::pivot);
        f("next", &Sign::next);
        f("look", &Sign::look);
    }
};

// Neither registered nor described, so its line ends after the enabled flag, with no colon or
// fields.
class Unlisted : public Component {};

TEST(SceneDescriberTest, DescribesASubtreeInItsFixedForm) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    registry.Register<Sign>("Sign");
    auto read = SceneDataReader::Read(R"({
      "objects": [
        {"name": "Room", "tag": "Zone", "layer": 8, "position": [1, 0, -2.5],
         "components": [{"type": "Sign", "id": "say \"hi\"", "level": 3, "mood": "BUSY", "levels": [1, 2],
                         "weights": {"a": 0.5}, "pivot": {"at": "Room/Pivot"}, "next": "./Pivot:Sign",
                         "look": {"name": "Wall"}},
                        {"type": "BoxCollider", "isTrigger": true, "size": [2, 1, 2], "enabled": false}],
         "children": [
           {"name": "Pivot", "active": false, "scale": [2, 2, 2], "components": [{"type": "Sign"}]},
           {"name": "Room_01"}
         ]}
      ]})",
                                      "test", registry);
    // Stops the test here on a refused read, since read.scene is dereferenced below, and prints
    // the reader's reason.
    ASSERT_TRUE(read.scene) << read.error;
    World world;
    std::vector<SceneObject*> roots = read.scene->Build(world, world.activeScene());
    read.scene->Wake();
    ASSERT_EQ(roots.size(), 1u);
    // Added in code because the registry has no entry for this type. It comes after the components
    // from the JSON, and so prints last among them but before the children.
    roots[0]->AddComponent<Unlisted>();

    // Each level indents by two spaces, and components sit one step deeper than their object: "  -
    // " under Room, "    - " under Pivot. The relative "./Pivot:Sign" comes out as the full path
    // "Room/Pivot:Sign", and unset references print as null.
    const std::string expected =
        "Room tag=Zone layer=8 active=true position=[1, 0, -2.5] rotation=[1, 0, 0, 0] scale=[1, 1, 1]\n"
        "  - Sign enabled=true: id \"say \\\"hi\\\"\", level 3, open true, mood BUSY, levels [1, 2], weights {\"a\": 0.5}, "
        "pivot {scale 1, at \"Room/Pivot\"}, next \"Room/Pivot:Sign\", look \"Wall\"\n"
        "  - BoxCollider enabled=false: isTrigger true, center [0, 0, 0], size [2, 1, 2]\n"
        "  - Unlisted enabled=true\n"
        "  Pivot tag=Untagged layer=0 active=false position=[0, 0, 0] rotation=[1, 0, 0, 0] scale=[2, 2, 2]\n"
        "    - Sign enabled=true: id \"\", level 0, open true, mood CALM, levels [], weights {}, pivot {scale 1, at null}, "
        "next null, look null\n"
        "  Room_01 tag=Untagged layer=0 active=true position=[0, 0, 0] rotation=[1, 0, 0, 0] scale=[1, 1, 1]\n";
    EXPECT_EQ(SceneDescriber::Describe(*roots[0], registry), expected);

    // Each scene gets a header line, even the empty DontDestroyOnLoad, and its roots follow
    // without extra indentation.
    const std::string whole = SceneDescriber::DescribeWorld(world, registry);
    EXPECT_EQ(whole, "scene Main\n" + expected + "scene DontDestroyOnLoad\n");
}

} // namespace
