// The shipped city: its scene, its rows and its walking grid agree.
#include "BrovanPaths.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/City/CityComponents.h"
#include "Game/City/CityStaticModelsService.h"
#include "Game/City/CityView.h"
#include "Game/Doors/DoorSensor.h"
#include "Game/Doors/DoorsComponents.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/PathFinding/Runtime/PathFindingComponents.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "packages/queue/Runtime/Primary/QueueComponents.h"
#include "packages/queue/Runtime/Secondary/QueueView.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/GridMap.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Platform::PathFinding::GridCell;
using Platform::PathFinding::GridMap;

// A file that cannot be read gives an empty string, so callers can test for a missing file with
// empty().
std::string DataText(const std::string& path) {
    auto text = Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / path);
    return text ? *text : std::string();
}

// The cells reachable on foot from a cell (the path finder's moves: straight, or diagonal past two free cells).
std::set<int> Reachable(const GridMap& grid, GridCell from) {
    // Holds cell indices and is filled when a cell is queued, not when it is visited, so no cell
    // is queued twice. The start cell is included without asking whether it is walkable.
    std::set<int> seen{grid.Index(from)};
    std::deque<GridCell> todo{from};
    while (!todo.empty()) {
        GridCell at = todo.front();
        todo.pop_front();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                GridCell next{at.x + dx, at.z + dz};
                if ((dx == 0 && dz == 0) || !grid.IsWalkable(next)) continue;
                // A diagonal step may not cut a corner: going from (2,2) to (3,3) needs both (3,2)
                // and (2,3) free.
                if (dx != 0 && dz != 0 && (!grid.IsWalkable({at.x + dx, at.z}) || !grid.IsWalkable({at.x, at.z + dz})))
                    continue;
                if (seen.insert(grid.Index(next)).second) todo.push_back(next);
            }
    }
    return seen;
}

class ShippedCityTest : public ::testing::Test {
protected:
    ShippedCityTest() {
        // The component types are registered before the registry is given to the scene manager, so
        // they are known by the time a test loads a scene.
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Brovan::Zones::RegisterZonesComponents(registry);
        Tamsel::Brovan::Game::City::RegisterCityComponents(registry);
        Tamsel::Queue::RegisterQueueComponents(registry);
        Tamsel::Brovan::Modules::Pathfinding::RegisterPathFindingComponents(registry);
        Tamsel::Brovan::Game::Doors::RegisterDoorsComponents(registry);
        scenes.SetRegistry(registry);
        const std::string bundle = DataText("GameData/gamedata-1.json");
        // The hash comes from the test services' own signer, so it matches the text just read. The
        // result is kept for the test that needs the rows, since a constructor cannot use ASSERT.
        loaded = model.SetAndSave("gamedata-1.json", services.signer.Md5(bundle), bundle);
    }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Tamsel::Brovan::Game::BrovanGameStaticModel model{services.Services()};
    bool loaded = false;
    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    Platform::SceneManagement::SceneManager& scenes = Platform::SceneManagement::SceneManager::Of(world);
};

TEST_F(ShippedCityTest, TheFirstCitysSceneLoadsWithARowForEveryZoneView) {
    ASSERT_TRUE(loaded);
    Tamsel::Brovan::Game::City::CityStaticModelsService rows(model);
    ASSERT_EQ(rows.CitiesCount(), 1);
    // City numbers start at 1, which leads to the row "OFFICE_01".
    auto city = rows.FindCityStaticModel(1);
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(scenes.LoadScene(city->sceneName, Platform::SceneManagement::LoadSceneMode::Additive));

    auto* view = world.FindObjectOfType<Tamsel::Brovan::Game::City::CityView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().tag(), "CityView");
    EXPECT_TRUE(view->zoomPoint && view->leftPlane && view->rightPlane && view->bottomPlane && view->topPlane);

    const std::vector<Tamsel::Brovan::Zones::BrovanZoneView*> zones =
        world.FindObjectsOfType<Tamsel::Brovan::Zones::BrovanZoneView>();
    // The exact count makes a zone view added to or dropped from the scene show up here.
    ASSERT_EQ(zones.size(), 14u);
    std::set<std::string> ids;
    for (auto* zone : zones) {
        // insert reports false for an id already seen, so two views sharing an id fail.
        EXPECT_TRUE(ids.insert(zone->id).second) << zone->id;
        EXPECT_NE(model.GetZone(zone->templateId), nullptr) << zone->id << " has no row " << zone->templateId;
        // A tap finds the zone view on the object it hits.
        EXPECT_EQ(zone->gameObject().layer(), Platform::Engine::LayerMask::NameToLayer("Gameplay")) << zone->id;
        EXPECT_NE(zone->GetComponent<Platform::Engine::BoxCollider>(), nullptr) << zone->id;
    }
    EXPECT_TRUE(ids.contains("MONEY_VAULT_01"));
    // Every level each view can show, and its construction site, has its template.
    for (auto* zone : zones) {
        auto row = model.GetZone(zone->templateId);
        // The missing row has been reported in the loop above; without it there are no levels to
        // go through.
        if (!row) continue;
        // Set before GetVisualLevel is asked, so that the row's visual levels are taken into
        // account.
        zone->SetVisualOverrides(row->visualLevels);
        // Runs from 0 up to and including maxLevel.
        for (std::int32_t level = 0; level <= row->maxLevel; ++level) {
            char suffix[16];
            // Visual level 3 gives "03", so the files looked for end in "_03.json" and
            // "_03_Building.json". Several levels may share a visual level and then check the same
            // files again.
            std::snprintf(suffix, sizeof suffix, "%02d", zone->GetVisualLevel(level));
            const std::string shown = zone->templateFolder + "/" + zone->templatePrefix + "_" + suffix;
            for (const std::string& path : {shown, shown + "_Building"})
                EXPECT_FALSE(DataText(path + ".json").empty()) << zone->id << " level " << level << ": " << path;
        }
    }
    // The hall holds the tree.
    EXPECT_EQ(zones.front()->id, "HALL_01");
    // No parent means this view is the root of the zone tree.
    EXPECT_EQ(zones.front()->ParentZoneView(), nullptr);

    // The building without rooms: a gameplay collider and no zone view.
    SceneObject* warehouse = world.Find("City/Warehouse");
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(warehouse->layer(), Platform::Engine::LayerMask::NameToLayer("Gameplay"));
    EXPECT_EQ(warehouse->GetComponent<Tamsel::Brovan::Zones::BrovanZoneView>(), nullptr);
}

TEST_F(ShippedCityTest, EverySlotAndQueuePointStandsOnFloorReachableFromTheHallEntry) {
    ASSERT_TRUE(scenes.LoadScene("City01", Platform::SceneManagement::LoadSceneMode::Additive));
    std::string error;
    std::optional<GridMap> grid = GridMap::Parse(DataText("PathFinding/Office.txt"), error);
    ASSERT_TRUE(grid) << error;

    SceneObject* entry = world.Find("City/Hall/Entry_01");
    ASSERT_NE(entry, nullptr);
    // Worked out once from the cell under the entry; the points below are then simple lookups in
    // the set.
    const std::set<int> reachable = Reachable(*grid, grid->CellAt(entry->transform().position()));

    std::vector<SceneObject*> points;
    // Slots and queue points go into one list, because the same rule holds for both: someone has
    // to be able to walk there.
    for (auto* slot : world.FindObjectsOfType<Tamsel::Brovan::Zones::SlotView>()) points.push_back(&slot->gameObject());
    for (auto* queue : world.FindObjectsOfType<Tamsel::Queue::QueueView>()) {
        ASSERT_NE(queue->entryPoint.Get(), nullptr);
        EXPECT_GE(queue->points.size(), 2u);
        points.push_back(queue->entryPoint.Get());
        for (const auto& point : queue->points) points.push_back(point.Get());
    }
    // Keeps the loop below from passing merely because few or no points were found.
    EXPECT_GT(points.size(), 40u);
    for (SceneObject* point : points) {
        // Queue points are collected without a check, so an unset reference arrives here as null.
        ASSERT_NE(point, nullptr);
        const GridCell cell = grid->CellAt(point->transform().position());
        // Being walkable is not enough: a free cell enclosed by blocked ones is missing from the
        // reachable set.
        EXPECT_TRUE(grid->IsWalkable(cell) && reachable.contains(grid->Index(cell)))
            << point->ToString() << " under " << (point->parent() ? point->parent()->name() : "");
    }
}

TEST_F(ShippedCityTest, TheDoorsAtTheRoomEntrancesStartClosedAndOpenWhileSomeoneStandsInThem) {
    ASSERT_TRUE(scenes.LoadScene("City01", Platform::SceneManagement::LoadSceneMode::Additive));
    // The first step lets the sensors start, which is when the doors are told to close.
    world.Step();
    std::set<std::string> rooms;
    for (auto* sensor : world.FindObjectsOfType<Tamsel::Brovan::Game::Doors::DoorSensor>()) {
        // A sensor carries no room id; the room is the nearest zone view above it in the scene
        // tree.
        const auto* room = sensor->gameObject().GetComponentInParent<Tamsel::Brovan::Zones::BrovanZoneView>();
        ASSERT_NE(room, nullptr) << sensor->gameObject().name();
        rooms.insert(room->id);
        ASSERT_TRUE(sensor->doorView && sensor->doorView->animator) << room->id;
        Platform::Engine::Animator& door = *sensor->doorView->animator;
        EXPECT_TRUE(door.HasState("open") && door.HasState("close")) << room->id;
        // Compares the whole list, so a door that opened first, or closed twice, fails as well.
        EXPECT_EQ(door.recordedCalls(), std::vector<std::string>{"Play close"}) << room->id;

        SceneObject& walker = world.CreateObject("Walker");
        // The walker gets a body and a collider so that the physics step can notice it at the
        // sensor.
        walker.AddComponent<Platform::Engine::Rigidbody>();
        walker.AddComponent<Platform::Engine::BoxCollider>();
        walker.transform().SetPosition(sensor->transform().position());
        world.Step();
        EXPECT_EQ(door.recordedCalls().back(), "Play open") << room->id;
        // Moved 100 units up, clear of the doorway, so the next step must see it leave.
        walker.transform().SetPosition(glm::vec3(0.0f, 100.0f, 0.0f));
        world.Step();
        EXPECT_EQ(door.recordedCalls().back(), "Play close") << room->id;
        // Removed at once, so the next sensor is tried with its own walker alone.
        world.DestroyImmediate(walker);
    }
    // Names the rooms that must have a door. It also fails if no sensor was found and the loop
    // never ran.
    EXPECT_EQ(rooms, (std::set<std::string>{"HALL_01", "TRAFFIC_OFFICE_01", "DIVORCE_OFFICE_01", "PARALEGAL_STORAGE_01",
                                            "ARCHIVE_STORAGE_01", "DELIVERY_ROOM_01"}));
}

} // namespace
