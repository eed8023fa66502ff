#pragma once

#include "Platform/Engine/Application.h"
#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathFinder.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::PathFinding::Testing {

// For tests: a data folder of its own (made the app's data folder while this lives) holding one map, and an
// active path finder over it, set up before it wakes as a scene's is, so that it has scanned the map.
class TestPathFinder {
public:
    TestPathFinder(Engine::World& world, std::string_view mapText, std::string mapName = "Floor")
        : mapName(std::move(mapName)), object(world.CreateObject("PathFinder")) {
        Engine::Application::SetDataPath(data.path());
        WriteMap(mapText);
        object.SetActive(false);
        finder = &object.AddComponent<PathFinder>();
        finder->AddGraph(this->mapName);
        object.SetActive(true);
    }
    ~TestPathFinder() { Engine::Application::SetDataPath(previousData); }
    TestPathFinder(const TestPathFinder&) = delete;
    TestPathFinder& operator=(const TestPathFinder&) = delete;

    // Replaces the map's file; the finder sees it at its next scan.
    void WriteMap(std::string_view text) const { data.Write(mapName + ".txt", text); }

    const std::string mapName;
    Engine::SceneObject& object;
    PathFinder* finder = nullptr;

private:
    std::filesystem::path previousData = Engine::Application::dataPath();
    Platform::Testing::TemporaryFolder data;
};

} // namespace Platform::PathFinding::Testing
