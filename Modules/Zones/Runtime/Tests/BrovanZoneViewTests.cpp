// The game's zone views placed in a scene, made into zones and linked into their tree by the zones module's
// default services.

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"
#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"
#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"
#include "packages/zones/Runtime/Secondary/ZonesInSceneDefaultService.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Zones;
using Tamsel::Brovan::Zones::BrovanZoneView;

BrovanZoneView& PlaceView(Platform::Engine::SceneObject& object, const std::string& id) {
    auto& view = object.AddComponent<BrovanZoneView>();
    view.id = id;
    view.templateId = "ROOM";
    return view;
}

TEST(BrovanZoneViewTest, TheViewsOfTheSceneBecomeZonesUnderTheNearestZoneViewAbove) {
    Platform::Engine::World world;
    Testing::ZonesTestContext context([&world](Platform::DI::DiContainer& c) {
        c.Bind<IZonesInSceneService>().FromMethod(
            [&world](Platform::DI::DiContainer&) { return std::make_unique<ZonesInSceneDefaultService>(world); });
    });
    context.Row("ROOM", 2, {});
    auto& floor = world.CreateObject("Floor");
    auto& corridor = world.CreateObject("Corridor", &floor);
    auto& room = world.CreateObject("Room", &corridor);
    auto& closed = world.CreateObject("Closed", &floor);
    BrovanZoneView& floorView = PlaceView(floor, "FLOOR_01");
    BrovanZoneView& roomView = PlaceView(room, "ROOM_01");
    PlaceView(closed, "CLOSED_01");
    closed.SetActive(false);

    EXPECT_EQ(roomView.ParentZoneView(), &floorView) << "past an object without a view";
    EXPECT_EQ(floorView.ParentZoneView(), nullptr);
    context.container.Resolve<IZonesCreationService>().Create();
    context.container.Resolve<IZonesHierarchyService>().ResolveHierarchy();

    IZonesSystem& zones = context.zones();
    ASSERT_NE(zones.Find("FLOOR_01"), nullptr);
    ASSERT_NE(zones.Find("ROOM_01"), nullptr);
    EXPECT_EQ(zones.Find("CLOSED_01"), nullptr) << "inactive views are not found";
    EXPECT_EQ(zones.Find("ROOM_01")->ParentZone(), zones.Find("FLOOR_01"));
}

} // namespace
