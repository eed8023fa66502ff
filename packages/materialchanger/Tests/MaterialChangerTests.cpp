/*
 * Checks the material swapping first on bare renderers, then through a character that moves in and
 * out of rooms in a small simulated world. The fixture builds the character far from the rooms and
 * initializes its changer; each test adds rooms, moves the character and steps the world so that
 * contacts are reported. Tests read both the number of areas held and the material shown, since
 * the two have to change together.
 */
#include "packages/materialchanger/Runtime/Primary/InteriorArea.h"
#include "packages/materialchanger/Runtime/Primary/InteriorMaterialChanger.h"
#include "packages/materialchanger/Runtime/Primary/MaterialChanger.h"

#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Materials;
using namespace Platform::Engine;

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr Named(const std::string& name) { return std::make_shared<Material>(name); }

TEST(MaterialChangerTest, ChangesAndResetsEveryRendererButTheExcludedOnes) {
    World world;
    MaterialPtr wall = Named("Wall"), shadow = Named("Floor_shadow"), glow = Named("Highlight"),
                ghost = Named("Placeholder");
    Renderer& a = world.CreateObject("a").AddComponent<Renderer>(wall);
    Renderer& b = world.CreateObject("b").AddComponent<Renderer>(shadow);
    Renderer& gone = world.CreateObject("c").AddComponent<Renderer>(wall);
    MaterialChanger changer({&a, &b, &gone});
    // Destroyed after the changer took it in, so the changes and the reset below have to pass over
    // a dead reference.
    world.DestroyImmediate(gone.gameObject());

    const std::vector<std::string> words{"shadow"};
    changer.ChangeMaterial(glow, words);
    EXPECT_EQ(a.sharedMaterial, glow);
    EXPECT_EQ(b.sharedMaterial, shadow);
    // Tested on the current material: the shadow stays through a second change, and without words it goes.
    changer.ChangeMaterial(ghost, words);
    EXPECT_EQ(a.sharedMaterial, ghost);
    EXPECT_EQ(b.sharedMaterial, shadow);
    changer.ChangeMaterial(glow, {});
    EXPECT_EQ(b.sharedMaterial, glow);
    // The reset restores the shadow as well, though the change before it ran without excluded
    // words.
    changer.ResetMaterial();
    EXPECT_EQ(a.sharedMaterial, wall);
    EXPECT_EQ(b.sharedMaterial, shadow);

    EXPECT_EQ(changer.GetOriginalMaterial(1), shadow);
    // Three renderers were given, so 3 is the first index outside the list; the write to it below
    // must leave no trace.
    EXPECT_EQ(changer.GetOriginalMaterial(3), nullptr);
    changer.SaveOriginalMaterial(3, glow);
    EXPECT_EQ(changer.GetOriginalMaterial(3), nullptr);
    EXPECT_FALSE(MaterialChanger::ShouldBeExcluded(nullptr, words));
    EXPECT_FALSE(MaterialChanger::ShouldBeExcluded(shadow.get(), {}));
    EXPECT_TRUE(MaterialChanger::ShouldBeExcluded(shadow.get(), {"x", "shadow"}));
}

// The character starts at x = 20, clear of the rooms the tests place near the origin. Its own
// renderer may change, while the child's material name holds the excluded word and should stay as
// it is.
class InteriorMaterialChangerTest : public ::testing::Test {
protected:
    InteriorMaterialChangerTest() {
        character = &world.CreateObject("Character");
        character->transform().localPosition = {20, 0, 0};
        character->AddComponent<Rigidbody>();
        character->AddComponent<BoxCollider>().isTrigger = true;
        body = &character->AddComponent<Renderer>(Named("Skin"));
        SceneObject& shade = world.CreateObject("Shade", character);
        shade.SetActive(false);
        shadow = &shade.AddComponent<Renderer>(Named("Blob_shadow"));
        changer = &character->AddComponent<InteriorMaterialChanger>();
        // The materials and words are set before Initialize, which shows the outside look at once.
        changer->insideMaterial = inside;
        changer->outsideMaterial = outside;
        changer->materialExcludeWords = {"shadow"};
        changer->Initialize();
    }

    InteriorArea& Area(const std::string& name, glm::vec3 position) {
        SceneObject& room = world.CreateObject(name);
        room.transform().localPosition = position;
        BoxCollider& box = room.AddComponent<BoxCollider>();
        // Reaches 2 to each side of the room's position.
        box.size = {4, 4, 4};
        InteriorArea& area = room.AddComponent<InteriorArea>();
        // Awake looks for a box only to replace one belonging to another object, so with none set
        // the box must be assigned here.
        area.SetAreaCollider(&box);
        return area;
    }

    // A bare change of position reports nothing; the step runs the contact pass that does.
    void MoveTo(glm::vec3 position) {
        character->transform().localPosition = position;
        world.Step();
    }

    World world;
    MaterialPtr inside = Named("Inside"), outside = Named("Outside");
    SceneObject* character = nullptr;
    Renderer* body = nullptr;
    Renderer* shadow = nullptr;
    InteriorMaterialChanger* changer = nullptr;
};

TEST_F(InteriorMaterialChangerTest, InsideWhileInAtLeastOneArea) {
    InteriorArea& office = Area("Office", {0, 0, 0});
    Area("Hall", {3, 0, 0});
    EXPECT_TRUE(office.areaCollider->isTrigger);
    world.Step();
    EXPECT_EQ(body->sharedMaterial, outside);
    EXPECT_EQ(shadow->sharedMaterial->name(), "Blob_shadow");

    // The office spans x from -2 to 2 and the hall from 1 to 5, so 1.5 lies in both.
    MoveTo({1.5f, 0, 0}); // both
    EXPECT_EQ(changer->areasInsideCount(), 2u);
    EXPECT_EQ(body->sharedMaterial, inside);
    // One area left is enough to keep the inside look; a plain on and off switch would fail here.
    MoveTo({4.5f, 0, 0}); // the hall only
    EXPECT_EQ(changer->areasInsideCount(), 1u);
    EXPECT_EQ(body->sharedMaterial, inside);
    MoveTo({10, 0, 0});
    EXPECT_EQ(changer->areasInsideCount(), 0u);
    EXPECT_EQ(body->sharedMaterial, outside);
    EXPECT_EQ(shadow->sharedMaterial->name(), "Blob_shadow");

    // Brings back the material from before Initialize, not the outside one.
    changer->Dispose();
    EXPECT_EQ(body->sharedMaterial->name(), "Skin");
}

TEST_F(InteriorMaterialChangerTest, ForceOverlapTakesTheAreasWhereATeleportLeftIt) {
    InteriorArea& office = Area("Office", {0, 0, 0});
    world.Step();
    // Placed without a frame's contact pass between: only the overlap test knows.
    character->transform().localPosition = {0, 0, 0};
    changer->ForceOverlap();
    EXPECT_TRUE(changer->IsInside(office));
    EXPECT_EQ(body->sharedMaterial, inside);
    // The contact pass that follows agrees and tells nothing twice.
    world.Step();
    EXPECT_EQ(changer->areasInsideCount(), 1u);

    // No step follows, so the office can leave the list only because ForceOverlap starts from an
    // empty one.
    character->transform().localPosition = {50, 0, 0};
    changer->ForceOverlap();
    EXPECT_EQ(changer->areasInsideCount(), 0u);
    EXPECT_EQ(body->sharedMaterial, outside);
}

TEST_F(InteriorMaterialChangerTest, AreasAreIgnoredBeforeInitializeAndOtherCollidersAlways) {
    // Never initialized, so it has no material changer and must not collect areas.
    InteriorMaterialChanger& idle = world.CreateObject("Idle").AddComponent<InteriorMaterialChanger>();
    InteriorArea& office = Area("Office", {0, 0, 0});
    idle.OnEnterArea(office);
    EXPECT_EQ(idle.areasInsideCount(), 0u);

    // Stands at the origin like the office but carries no InteriorArea, so the count below stays
    // at 1.
    world.CreateObject("Crate").AddComponent<BoxCollider>();
    world.Step();
    MoveTo({0, 0, 0});
    EXPECT_EQ(changer->areasInsideCount(), 1u);
    changer->OnEnterArea(office);
    EXPECT_EQ(changer->areasInsideCount(), 1u);
    // An area that goes while the character stands in it lets it out.
    world.DestroyImmediate(office.gameObject());
    // No step lies between, so the exit has to come with the destruction itself.
    EXPECT_EQ(changer->areasInsideCount(), 0u);
    EXPECT_EQ(body->sharedMaterial, outside);
}

} // namespace
