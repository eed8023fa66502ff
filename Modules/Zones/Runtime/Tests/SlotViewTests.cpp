// The slot views placed in a scene: the game's slot types, the dependency on another slot view, and the
// remote point authoring aid.

#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Zones::eSlotType;
using Tamsel::Brovan::Zones::SlotView;
using Tamsel::Zones::BaseSlotView;

// Reads a scene from JSON text, builds it into a world and checks what the reader put into each
// slot component. The first two objects use the game's slot type names, the third uses the base
// component with no fields given.
TEST(SlotViewTest, SceneDataPlacesBothSlotViewsWithTheirTypesPosesAndDependency) {
    Platform::Engine::World world;
    Platform::SceneData::ComponentRegistry registry;
    Tamsel::Brovan::Zones::RegisterZonesComponents(registry);
    const char* text = R"({"objects": [{"name": "Office", "children": [
      {"name": "Desk", "position": [1, 0, 2], "components": [{"type": "SlotView", "_slotType": "ManagerNoAds"}]},
      {"name": "Chair", "position": [0, 0, 3], "components": [{"type": "SlotView", "_slotType": "Chair",
        "hasAnimationAssociated": true, "animationName": "sit", "dependsOnAnotherSlot": true,
        "slotDependency": "Office/Desk"}]},
      {"name": "Spot", "components": [{"type": "BaseSlotView"}]}]}]})";
    auto read = Platform::SceneData::SceneDataReader::Read(text, "Office.json", registry);
    // The reader reports failure through a null scene plus an error text, so stop here before the
    // scene is dereferenced.
    ASSERT_NE(read.scene, nullptr) << read.error;
    read.scene->Build(world, world.activeScene());
    read.scene->Wake();
    auto* desk = world.Find("Office/Desk")->GetComponent<SlotView>();
    auto* chair = world.Find("Office/Chair")->GetComponent<SlotView>();
    auto* spot = world.Find("Office/Spot")->GetComponent<BaseSlotView>();
    ASSERT_TRUE(desk && chair && spot);
    EXPECT_EQ(desk->Type(), 20);
    EXPECT_EQ(chair->Type(), static_cast<std::int32_t>(eSlotType::Chair));
    EXPECT_EQ(chair->Type(), 5);
    // Spot names no slot type and the base view reports 0, while ManagerNoAds reads as 20 and
    // Chair as 5.
    EXPECT_EQ(spot->Type(), 0);
    // The text gives the dependency as the path Office/Desk; it must end up as the SlotView
    // component on that object. Desk names no dependency and so holds null.
    EXPECT_EQ(chair->SlotDependency(), desk);
    EXPECT_EQ(desk->SlotDependency(), nullptr);
    EXPECT_EQ(chair->Position(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(chair->animationName, "sit");
    EXPECT_EQ(spot->animationName, "defaultAnimation");
}

TEST(SlotViewTest, TheRemotePointIsMadeBesideTheSlotOneUnitInFrontAndGoesWhenTurnedOff) {
    Platform::Engine::World world;
    auto& office = world.CreateObject("Office");
    auto& desk = world.CreateObject("Desk", &office);
    desk.transform().SetPosition({1.0f, 0.0f, 2.0f});
    auto& slot = desk.AddComponent<SlotView>();
    slot.Inspector_SetRemote(true);
    // The repeated call must find the point made by the first. Office then has two children, the
    // desk and its point; a second point would make three.
    slot.Inspector_SetRemote(true);
    ASSERT_EQ(office.children().size(), 2u) << "made once, under the slot's parent";
    Platform::Engine::SceneObject* point = world.Find("Office/Desk_RemotePoint");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(slot.remotePoint.Get(), point);
    // The expected place is worked out from the desk's own pose, so it follows the desk if the
    // position above is changed.
    EXPECT_EQ(point->transform().position(), desk.transform().position() + desk.transform().forward());
    slot.Inspector_SetRemote(false);
    EXPECT_FALSE(slot.isRemote);
    // Turning remote off must remove the object from the world and also leave the slot's reference
    // reading null, not just clear the flag.
    EXPECT_EQ(world.Find("Office/Desk_RemotePoint"), nullptr);
    EXPECT_EQ(slot.remotePoint.Get(), nullptr);
}

} // namespace
