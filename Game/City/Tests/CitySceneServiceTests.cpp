/*
 * Exercises city scene loading and the city number kept in the save. The scene tests step a real
 * world by hand, since a load finishes only over several frames, and feed it scene texts from a
 * map in memory before the data folder is asked. The save tests need no world: they run the
 * persistence service against a small registry that notes each load request and answers at once.
 * There the registry's two pointers, the city shown and the city chosen, decide what is written to
 * the save.
 */
#include "Game/City/BrovanCitySystemPersistentService.h"
#include "Game/City/CitySceneService.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Platform::Async::Task;
using Tamsel::Brovan::Game::City::CitySceneService;

// Member order matters here: the scene manager is fetched from the world and the service is built
// on it, so the world is declared first and destroyed last.
class CitySceneServiceTest : public ::testing::Test {
protected:
    CitySceneServiceTest() {
        // The lookup reads the map at the time of each load, so a test may add or change scene
        // texts after construction. It captures this fixture and is of use only while the fixture
        // lives.
        scenes.SetSource(
            [this](std::string_view name) -> std::optional<Platform::SceneManagement::SceneManager::SceneText> {
                auto it = files.find(std::string(name));
                // A name the map lacks goes through the ordinary data folder lookup, so the
                // failing names below test that lookup and not a stub.
                if (it == files.end()) return Platform::SceneManagement::SceneManager::FromDataFolder(name);
                return Platform::SceneManagement::SceneManager::SceneText{it->second, std::string(name) + ".json"};
            });
    }

    // Frames until the task completes (bounded).
    int Run(const Task<>& task) {
        // Returns the number of steps taken, 0 for a task already complete. The cap of 600 lets a
        // task that never completes fail the expectations after it instead of hanging the run.
        int frames = 0;
        while (!task.IsCompleted() && frames < 600) {
            world.Step();
            ++frames;
        }
        return frames;
    }

    Platform::Engine::World world;
    Platform::SceneManagement::SceneManager& scenes = Platform::SceneManagement::SceneManager::Of(world);
    // Each scene holds one object with a name of its own, so finding RoomA or RoomB in the world
    // tells which scene is loaded.
    std::map<std::string, std::string> files{{"CityA", R"({"objects": [{"name": "RoomA"}]})"},
                                             {"CityB", R"({"objects": [{"name": "RoomB"}]})"}};
    CitySceneService service{world};
};

TEST_F(CitySceneServiceTest, LoadsBesideTheOtherScenesAndUnloadsTheLastFirst) {
    Task<> loading = service.LoadScene("CityA");
    EXPECT_FALSE(loading.IsCompleted()) << "the engine loads over a few frames";
    // Three frames of loading, seen at the next check 0.05 s later.
    EXPECT_GE(Run(loading), 3);
    EXPECT_TRUE(loading.IsSucceeded());
    EXPECT_EQ(service.LoadedScene(), "CityA");
    EXPECT_NE(world.Find("RoomA"), nullptr);
    EXPECT_NE(world.GetSceneByName("Main"), nullptr) << "loaded beside the scene that was there";

    // CityB is loaded without unloading CityA first: the service itself has to remove the earlier
    // city, which the missing RoomA shows.
    Task<> next = service.LoadScene("CityB");
    Run(next);
    EXPECT_TRUE(next.IsSucceeded());
    EXPECT_EQ(world.Find("RoomA"), nullptr);
    EXPECT_NE(world.Find("RoomB"), nullptr);

    Task<> unloading = service.UnloadScene();
    Run(unloading);
    EXPECT_TRUE(unloading.IsSucceeded());
    EXPECT_EQ(service.LoadedScene(), "");
    EXPECT_EQ(world.Find("RoomB"), nullptr);
    // The task is checked without a single world step, so it must come back already completed.
    EXPECT_TRUE(service.UnloadScene().IsSucceeded()) << "nothing to unload: done at once";
}

// A city scene that can't be found is no failed task: the load still succeeds, no scene counts as
// loaded, and one error in the log names the scene. Two of the names look like paths and must find
// nothing, just like the plain missing one.
TEST_F(CitySceneServiceTest, ASceneNameIsOnlyLookedUpAsSceneData) {
    Platform::Engine::LogCapture log;
    for (const char* name : {"../GameData/gamedata-1", "/etc/passwd", "Missing"}) {
        Task<> loading = service.LoadScene(name);
        Run(loading);
        EXPECT_TRUE(loading.IsSucceeded()) << name;
        EXPECT_EQ(service.LoadedScene(), "") << name;
        EXPECT_TRUE(log.Contains(std::string("#City# The city scene '") + name + "' could not be loaded.",
                                 Platform::Engine::LogType::Error))
            << name;
    }
    // Three failed loads leave the scene count at 2, so none of them may leave an empty scene
    // behind.
    EXPECT_EQ(world.scenes().size(), 2u) << "Main and the scene kept across changes only";
}

// A registry of two cities (or none), the second chosen for the next game scene or not.
struct TwoCities : Tamsel::City::ICitySystem {
    using Controller = Tamsel::City::CityController;
    // With false the registry stays empty, so FindCity gives null for every number.
    explicit TwoCities(bool any = true) {
        if (!any) return;
        for (int number : {1, 2})
            cities.emplace(number,
                           std::make_unique<Controller>(std::make_unique<Tamsel::City::CityModel>(number, nullptr),
                                                        Controller::Services{}));
    }
    // Both point into the cities map and own nothing. Tests set the chosen one directly, because
    // SetCityToLoad does nothing here.
    Controller* current = nullptr;
    Controller* chosen = nullptr;
    // Every number asked for, in order, including those without a city.
    std::vector<int> loads;
    CityMap cities;

    Controller* CurrentLoadedCity() const override { return current; }
    Controller* CityToLoad() const override { return chosen; }
    const CityMap& Cities() const override { return cities; }
    void Initialize() override {}
    Task<> Dispose() override { return Task<>::Completed(); }
    void Tick(float) override {}
    // The request is noted before the lookup. An unknown number leaves the current city as it was
    // and returns it, and the task is complete at once, so callers need no frames.
    Task<Controller*> LoadCity(int number) override {
        loads.push_back(number);
        if (Controller* city = FindCity(number)) current = city;
        return Task<Controller*>::FromResult(current);
    }
    void SetCityToLoad(int) override {}
    Controller* FindCity(int number) const override {
        const auto found = cities.find(number);
        return found == cities.end() ? nullptr : found->second.get();
    }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return false; }
};

TEST(BrovanCitySystemPersistentServiceTest, TheSaveRecordsTheChosenCityElseTheOneShown) {
    TwoCities cities;
    Tamsel::Brovan::Game::City::BrovanCitySystemPersistentService persistence(cities);
    // Neither a current nor a chosen city is set and nothing was loaded, so the number falls back
    // to 1.
    EXPECT_EQ(persistence.GeneratePersistentData(), 1) << "before any city: the first";

    EXPECT_TRUE(persistence.LoadPersistentData(1).IsSucceeded());
    EXPECT_EQ(cities.loads, std::vector<int>{1});
    EXPECT_EQ(persistence.GeneratePersistentData(), 1);
    // City 1 is still current while city 2 is chosen, so the save has to hold 2: the choice comes
    // before what is shown.
    cities.chosen = cities.FindCity(2);
    EXPECT_EQ(persistence.GeneratePersistentData(), 2) << "the city chosen, not the one still shown";
}

// Cities 1 and 2 exist, so -7, 0 and 3 cover a negative number, zero and the first number past the
// end.
TEST(BrovanCitySystemPersistentServiceTest, ALevelWithoutACityRowPlaysTheFirstCityAndWithoutAnyKeepsTheLevel) {
    for (int saved : {-7, 0, 3}) {
        TwoCities cities;
        Tamsel::Brovan::Game::City::BrovanCitySystemPersistentService persistence(cities);
        Platform::Engine::LogCapture log;
        EXPECT_TRUE(persistence.LoadPersistentData(saved).IsSucceeded());
        // Exactly one load, of city 1: the bad number is checked before loading and never passed
        // to LoadCity.
        EXPECT_EQ(cities.loads, std::vector<int>{1}) << saved;
        // City 1 is current now, so the next save replaces the bad level with 1.
        EXPECT_EQ(persistence.GeneratePersistentData(), 1) << saved;
        EXPECT_TRUE(log.Contains(
            "#City# The saved city level " + std::to_string(saved) + " has no city row: city 1 is played instead.",
            Platform::Engine::LogType::Warning));
    }
    // With no city at all there is nothing to fall back on: no load is tried, and the 2 that was
    // read is remembered for the next save. Without that read the result would be 1, as in the
    // test before.
    TwoCities none(false);
    Tamsel::Brovan::Game::City::BrovanCitySystemPersistentService persistence(none);
    EXPECT_TRUE(persistence.LoadPersistentData(2).IsSucceeded());
    EXPECT_TRUE(none.loads.empty());
    EXPECT_EQ(persistence.GeneratePersistentData(), 2) << "written back as it was saved";
}

} // namespace
