/*
 * Tests the city system with its own dictionary, model and controller factories, and with fakes
 * around them for rows, scenes, listener, zones, grid and clock. The scene, view, listener, zones
 * and grid fakes append a short text to one shared trace, so a test can compare the order of steps
 * across all of them as a single list. The fake scene loads and unloads complete at once, which
 * lets a test read results straight after a call without running a loop. The fixture adds three
 * rows and initialises the system before a test body starts; tests that look at one stage clear
 * the trace first.
 */
#include "packages/city/Runtime/Primary/CitiesDictionary.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/CitySystem.h"
#include "packages/city/Runtime/Secondary/ICityEventListener.h"
#include "packages/city/Runtime/Secondary/ICityPathfindingSystem.h"
#include "packages/city/Runtime/Secondary/ICityPersistentDataService.h"
#include "packages/city/Runtime/Secondary/ICityProgressService.h"
#include "packages/city/Runtime/Secondary/ICitySceneService.h"
#include "packages/city/Runtime/Secondary/ICityStaticModelsService.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "packages/city/Runtime/Secondary/ICityZonesService.h"
#include "packages/scenefinder/Runtime/Primary/SceneFinderService.h"
#include "packages/time/Runtime/Primary/ITimeService.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tamsel::City::CityController;
using Platform::Engine::SceneObject;
using Trace = std::vector<std::string>;

struct Rows : Tamsel::City::ICityStaticModelsService {
    // The count is the number of rows, not the highest city number: rows 1, 3 and 4 give 3, which
    // the last test relies on.
    int CitiesCount() const override { return static_cast<int>(rows.size()); }
    std::shared_ptr<const Tamsel::City::CityStaticModel> FindCityStaticModel(int number) const override {
        // Noted before the search, so numbers without a row are recorded too.
        asked.push_back(number);
        auto it = rows.find(number);
        return it == rows.end() ? nullptr : it->second;
    }
    void Add(int number, const std::string& scene) {
        auto row = std::make_shared<Tamsel::City::CityStaticModel>();
        // Gives ids such as "OFFICE_01" for number 1; the first test rebuilds the same text to
        // check that a city got its own row.
        row->id = "OFFICE_0" + std::to_string(number);
        row->sceneName = scene;
        rows[number] = row;
    }
    std::map<int, std::shared_ptr<const Tamsel::City::CityStaticModel>> rows;
    // Mutable because the lookup that records into it is const.
    mutable std::vector<int> asked;
};

// A component, so that it can hang on a scene object and go with it, and at the same time the view
// interface that the city works with.
struct View : Platform::Engine::Component, Tamsel::City::ICityView {
    explicit View(Trace& trace) : trace(trace) {}
    void Inject(Platform::DI::DiContainer&) override { trace.push_back("view injected"); }
    std::vector<Tamsel::Time::ITimeScheduled*> TimeScheduledElements() const override { return {}; }
    void Initialize() override { trace.push_back("view Initialize"); }
    void SetupCameraBounds() override { trace.push_back("view SetupCameraBounds"); }
    Trace& trace;
};

// Scenes that load at once: each is one root tagged "CityView" carrying the view, except "Bare", which has none.
struct Scenes : Tamsel::City::ICitySceneService {
    Scenes(Platform::Engine::World& world, Trace& trace) : world(world), trace(trace) {}
    Platform::Async::Task<> LoadScene(std::string name) override {
        trace.push_back("load " + name);
        SceneObject& root = world.CreateObject(name);
        if (name != "Bare") {
            root.SetTag("CityView");
            root.AddComponent<View>(trace);
        }
        // Replaces the pointer without destroying an earlier root, so a second load must come
        // after an unload or the first root stays in the world.
        loaded = &root;
        return Platform::Async::Task<>::Completed();
    }
    Platform::Async::Task<> UnloadScene() override {
        trace.push_back("unload");
        // Destroyed immediately rather than later, so the view is already gone when the completed
        // task is returned.
        if (loaded) world.DestroyImmediate(*loaded);
        loaded = nullptr;
        return Platform::Async::Task<>::Completed();
    }
    Platform::Engine::World& world;
    Trace& trace;
    SceneObject* loaded = nullptr;
};

struct Listener : Tamsel::City::ICityEventListener {
    explicit Listener(Trace& trace) : trace(trace) {}
    void BeforeCitySceneLoaded(CityController& c) override { Note("BeforeLoaded", c); }
    void OnCitySceneLoaded(CityController& c) override { Note("Loaded", c); }
    void OnCitySceneUnloaded(CityController& c) override { Note("Unloaded", c); }
    void BeforeCitySceneUnloaded(CityController& c) override { Note("BeforeUnloaded", c); }
    void OnCitySceneTick(float) override { trace.push_back("tick"); }
    // Adds the city's level to the event name, as in "Loaded 1", so a trace with two cities shows
    // which one an event was about.
    void Note(const std::string& what, CityController& c) {
        trace.push_back(what + " " + std::to_string(c.Model().level));
    }
    Trace& trace;
};

struct Zones : Tamsel::City::ICityZonesService {
    explicit Zones(Trace& trace) : trace(trace) {}
    void InitializeScene() override { trace.push_back("zones made"); }
    void DisposeScene() override { trace.push_back("zones released"); }
    Trace& trace;
};

// Writes to the same trace as the listener, which is how a test sees that the rescan comes after
// the "Loaded" event and happens once.
struct Grid : Tamsel::City::ICityPathfindingSystem {
    explicit Grid(Trace& trace) : trace(trace) {}
    void Rebuild() override { trace.push_back("grid rebuilt"); }
    Trace& trace;
};

// A clock that stands still at 0 and ignores registrations; the fake view has no timed elements to
// offer it.
struct NoTime : Tamsel::Time::ITimeService {
    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return ""; }
    void Register(Tamsel::Time::ITimeScheduled&) override {}
    void Unregister(Tamsel::Time::ITimeScheduled&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Collects log lines other than plain ones for as long as it lives. The callback holds `this`, so
// the object has to stay where it was made, and the destructor must remove the listener before the
// memory goes.
struct Errors {
    Errors() {
        id = Platform::Engine::Log::AddListener([this](const Platform::Engine::LogMessage& line) {
            if (line.type != Platform::Engine::LogType::Log) lines.push_back(line.message);
        });
    }
    ~Errors() { Platform::Engine::Log::RemoveListener(id); }
    int id;
    std::vector<std::string> lines;
};

class CitySystemTest : public ::testing::Test {
protected:
    // The rows go in before `Initialize`, which creates the cities from the rows present at that
    // moment. By the time this body runs the member initialisers are done, so `cities` is already
    // bound.
    CitySystemTest() {
        rows.Add(1, "City01");
        rows.Add(2, "City02");
        rows.Add(3, "Bare");
        cities.Initialize();
    }

    // Hands out addresses of fixture members, so those members must outlive the controllers made
    // from the result. Being declared earlier, they are destroyed later.
    CityController::Services Fill() {
        CityController::Services s;
        s.sceneService = &scenes;
        s.listener = &listener;
        s.persistentDataService = &persistent;
        s.timeService = &time;
        s.sceneFinder = &finder;
        s.zonesService = &zones;
        return s;
    }

    // Runs the load to its end (the fakes complete at once).
    CityController* Load(int number) {
        Platform::Async::Task<CityController*> loading = cities.LoadCity(number);
        EXPECT_TRUE(loading.IsSucceeded());
        // The expectation above does not stop the test, so the result is read only from a task
        // that succeeded.
        return loading.IsSucceeded() ? loading.Result() : nullptr;
    }

    // Comes before the fakes that keep a reference to it, as `world` comes before `scenes` and
    // `finder`.
    Trace trace;
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    Rows rows;
    Scenes scenes{world, trace};
    Listener listener{trace};
    Tamsel::City::CityPersistentDataService persistent;
    NoTime time;
    Tamsel::SceneFinder::SceneFinderService finder{world, container};
    Zones zones{trace};
    Grid grid{trace};
    Tamsel::City::CityProgressService progress;
    Tamsel::City::CityModelFactory models;
    // Made once the services are filled in.
    std::optional<Tamsel::City::CityControllerFactory> controllers;
    std::optional<Tamsel::City::CitiesDictionary> dictionary;
    std::optional<Tamsel::City::CitySystem> system;
    // Binding this reference builds the system: `Fill()` runs first, then the controller factory,
    // the dictionary and the system are made from the innermost call outward. It must stay below
    // the members it uses, because members are initialised in declaration order.
    Tamsel::City::CitySystem& cities =
        system.emplace(dictionary.emplace(rows, models, controllers.emplace(Fill())), grid, progress);
};

TEST_F(CitySystemTest, ThreeRowsMakeCitiesOneToThreeAndNoFourth) {
    ASSERT_EQ(cities.Cities().size(), 3u);
    for (int number = 1; number <= 3; ++number) {
        CityController* city = cities.FindCity(number);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->Model().level, number);
        EXPECT_EQ(city->Model().staticModel->id, "OFFICE_0" + std::to_string(number));
        EXPECT_TRUE(cities.IsCityUnlocked(number));
        EXPECT_FALSE(cities.CanUnlockCity(number));
    }
    // Each number was looked up once, in rising order, by the fixture's `Initialize`; the
    // `FindCity` calls above added no lookups.
    EXPECT_EQ(rows.asked, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cities.FindCity(1)->CityCode(), "C01");
    EXPECT_EQ(cities.CurrentLoadedCity(), nullptr);
}

TEST_F(CitySystemTest, LoadingACitySetsItUpInOrderAndRescansTheGridOnce) {
    CityController* city = Load(1);
    ASSERT_EQ(city, cities.FindCity(1));
    EXPECT_EQ(cities.CurrentLoadedCity(), city);
    EXPECT_TRUE(cities.IsCurrentCity(1));
    // The zones are made before the view is touched, and the listener hears "Loaded" only after
    // the camera is set up.
    EXPECT_EQ(trace, (Trace{"BeforeLoaded 1", "load City01", "zones made", "view injected", "view Initialize",
                            "view SetupCameraBounds", "Loaded 1", "grid rebuilt"}));
    EXPECT_NE(city->View(), nullptr);
    cities.Tick(0.1f);
    EXPECT_EQ(trace.back(), "tick");
}

TEST_F(CitySystemTest, ASecondCityUnloadsTheFirstBeforeItsSceneLoads) {
    CityController* first = Load(1);
    // Drops the first load's entries, so the list below holds only what the switch of cities
    // caused.
    trace.clear();
    Load(2);
    EXPECT_EQ(trace, (Trace{"BeforeUnloaded 1", "zones released", "unload", "Unloaded 1", "BeforeLoaded 2",
                            "load City02", "zones made", "view injected", "view Initialize", "view SetupCameraBounds",
                            "Loaded 2", "grid rebuilt"}));
    // The first city's view went with its scene: the city does not reach it.
    EXPECT_EQ(first->View(), nullptr);
    EXPECT_TRUE(cities.IsCurrentCity(2));
}

TEST_F(CitySystemTest, UnknownCitiesAreLoggedAndChangeNothing) {
    CityController* first = Load(1);
    // Makes city 2 the standing choice, so the rejected 7 further down has something it could
    // wrongly replace.
    cities.SetCityToLoad(2);
    trace.clear();
    Errors logged;
    // `Load` also expects success, so an unknown number has to give a completed task holding null,
    // not a failed one.
    EXPECT_EQ(Load(4), nullptr);
    cities.SetCityToLoad(7);
    // An empty trace shows that city 1 was not even told it would be unloaded.
    EXPECT_EQ(trace, Trace{});
    EXPECT_EQ(cities.CurrentLoadedCity(), first);
    EXPECT_EQ(cities.CityToLoad(), cities.FindCity(2));
    EXPECT_EQ(logged.lines,
              (std::vector<std::string>{"No CityController for city 4. Ignoring LoadCity.", "No city level 7 found."}));
}

TEST_F(CitySystemTest, ASceneWithoutAViewSetsNoCameraAndDisposingUnloadsFirst) {
    Errors logged;
    CityController* bare = Load(3);
    EXPECT_EQ(bare->View(), nullptr);
    // Only the three view steps are missing compared with a normal load: zones, listener and grid
    // still get their turn.
    EXPECT_EQ(trace, (Trace{"BeforeLoaded 3", "load Bare", "zones made", "Loaded 3", "grid rebuilt"}));
    // Stops the test here if nothing was logged, since `front()` on an empty vector is undefined.
    ASSERT_FALSE(logged.lines.empty());
    EXPECT_NE(logged.lines.front().find("'CityView'"), std::string::npos);

    trace.clear();
    Platform::Async::Task<> disposed = cities.Dispose();
    EXPECT_TRUE(disposed.IsSucceeded());
    // The four unload steps are the same as when another city takes over, with nothing loaded
    // after them.
    EXPECT_EQ(trace, (Trace{"BeforeUnloaded 3", "zones released", "unload", "Unloaded 3"}));
    EXPECT_TRUE(cities.Cities().empty());
    EXPECT_EQ(cities.CurrentLoadedCity(), nullptr);
}

TEST_F(CitySystemTest, ARowlessNumberIsNotACity) {
    // Leaves rows 1, 3 and 4. The count is still 3, so numbers 1 to 3 are tried: 2 has no row and
    // 4 is out of reach.
    rows.rows.erase(2);
    rows.Add(4, "City04");
    Errors logged;
    // A second run on a system the fixture already initialised; `logged` was made just before, so
    // it holds messages of this run only.
    cities.Initialize();
    EXPECT_EQ(cities.FindCity(2), nullptr);
    EXPECT_NE(cities.FindCity(3), nullptr);
    EXPECT_EQ(cities.FindCity(4), nullptr) << "three rows: the fourth number is not looked up";
    EXPECT_EQ(logged.lines, (std::vector<std::string>{"Unable to create controller for city 2. No static model found.",
                                                      "Failed to create controller for city 2"}));
}

} // namespace
