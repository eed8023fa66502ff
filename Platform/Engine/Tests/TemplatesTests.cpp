/*
 * Pins down how Templates keeps inactive objects under a path: Create makes one, Load finds it by
 * its exact path, LoadAll lists a folder, and a source callback supplies missing ones on demand.
 * Each test takes the Templates of its own World, so nothing carries over from one to the next.
 */
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;

TEST(TemplatesTest, TemplatesAreKeyedByPathAndNamedAfterItsLastPart) {
    World world;
    Templates& templates = Templates::Of(world);
    SceneObject* room = templates.Create("Zones/Room/Room_01");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "Room_01");
    EXPECT_FALSE(room->activeInHierarchy());
    EXPECT_EQ(templates.Load("Zones/Room/Room_01"), room);
    EXPECT_EQ(templates.Load("Zones/Room/Room_02"), nullptr);
    // A folder on the way to a template is not itself a template.
    EXPECT_EQ(templates.Load("Zones/Room"), nullptr);
    // A scene change does not take them.
    world.UnloadScene(world.activeScene());
    EXPECT_EQ(templates.Load("Zones/Room/Room_01"), room);
}

TEST(TemplatesTest, UnsafePathsFindNothing) {
    World world;
    Templates& templates = Templates::Of(world);
    templates.Create("Zones/Room_01");
    // Parent steps are refused even where they would lead back to the existing template, as in the
    // second path. Create refuses the same paths as Load, so no template can be stored where Load
    // would not find it.
    for (const char* path :
         {"../Zones/Room_01", "Zones/../Zones/Room_01", "/Zones/Room_01", "C:/Zones/Room_01", "Zones\\Room_01", ""}) {
        EXPECT_EQ(templates.Load(path), nullptr) << path;
        EXPECT_EQ(templates.Create(path), nullptr) << path;
    }
}

TEST(TemplatesTest, AFolderListsItsOwnTemplatesByName) {
    World world;
    Templates& templates = Templates::Of(world);
    // Created out of order, with one in a subfolder and one in a folder that merely begins with
    // the same letters: Room_00 and Roomy_01 must stay out of the list, and the other two come
    // sorted.
    for (const char* path : {"Zones/Room/Room_02", "Zones/Room/Room_01", "Zones/Room/Old/Room_00", "Zones/Roomy_01"})
        templates.Create(path);
    auto names = [](const std::vector<SceneObject*>& found) {
        std::vector<std::string> list;
        for (SceneObject* t : found) list.push_back(t->name());
        return list;
    };
    EXPECT_EQ(names(templates.LoadAll("Zones/Room")), (std::vector<std::string>{"Room_01", "Room_02"}));
    EXPECT_EQ(names(templates.LoadAll("Zones/Room/")), (std::vector<std::string>{"Room_01", "Room_02"}));
    EXPECT_TRUE(templates.LoadAll("Zones/Nothing").empty());
    EXPECT_TRUE(templates.LoadAll("../Zones").empty());
}

TEST(TemplatesTest, ASourceMakesTemplatesOnceOnDemand) {
    World world;
    Templates& templates = Templates::Of(world);
    int made = 0;
    // Returning null tells Templates that the source does not know the path, so Exists is false
    // for Client_02.
    templates.SetSource([&made](Templates& t, std::string_view path) -> SceneObject* {
        if (path != "Looks/Client_01") return nullptr;
        ++made;
        return &t.world().CreateObject("Client_01", &t.holder());
    });
    ASSERT_NE(templates.Load("Looks/Client_01"), nullptr);
    EXPECT_EQ(templates.Load("Looks/Client_01"), templates.Load("Looks/Client_01"));
    // Of the three loads above only the first reaches the source; the other two get the object it
    // made.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(templates.Exists("Looks/Client_02"));
}

} // namespace
