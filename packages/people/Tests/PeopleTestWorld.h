/*
 * Runs people over real default views in a world with the walk system, so a test can step frames
 * and look at where people stand and which state their machines are in. The graph text goes to the
 * views pool, which builds one template body from it and lets an internal pool supply views made
 * after it. Setting up the people system comes before the frame handler is added, and each frame
 * then moves the walk on before the people tick. A person has a position and a machine only once
 * it has been spawned in the world and holds a view.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "packages/people/Runtime/Secondary/PeopleDefaultView.h"
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/GraphReader.h"
#include "Platform/Fsm/MachineComponent.h"
#include "Platform/PathFinding/PathRequester.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::People::Testing {

// People rows by id.
class TestRows : public IPeopleStaticModelsService {
public:
    // The pointer leads into the map, whose elements stay put when others are added, so rows
    // handed out earlier remain valid. An unknown id gives null.
    const PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const override {
        auto it = rows.find(std::string(id));
        return it == rows.end() ? nullptr : &it->second;
    }
    // Adding an id again overwrites its row in place, which also changes it for whoever holds a
    // pointer to it.
    void Add(const std::string& id, const std::string& type) {
        PeopleStaticModel& row = rows[id];
        row.id = id;
        row.type = type;
    }

private:
    std::map<std::string, PeopleStaticModel> rows;
};

// Real default views with a machine of the given graph, a path requester and an animator, from one pool.
class GraphViewsPool : public IPeopleViewsPoolService {
public:
    GraphViewsPool(Platform::Engine::World& world, Platform::DI::DiContainer& container, std::string_view graphText)
        : world(world), container(container), graphText(graphText) {}

    // Spawn gives null until this has run.
    void Initialize() override {
        auto read = Platform::Fsm::GraphReader::Read(graphText, "Fsm/Tests/Person.json");
        // A graph that fails to read does not stop the setup, so a test should check that this
        // text is empty before trusting the machines.
        graphError = read.error;
        Platform::Engine::SceneObject& body = world.CreateObject("PersonTemplate");
        // This body is only the pattern for the pool's views and not a person, so it is switched
        // off before its components are added.
        body.SetActive(false);
        body.AddComponent<Platform::Fsm::MachineComponent>(read.graph);
        body.AddComponent<Fsm::AsyncLoadedFsm>();
        body.AddComponent<Platform::PathFinding::PathRequester>();
        body.AddComponent<Platform::Engine::Animator>();
        PeopleDefaultView& view = body.AddComponent<PeopleDefaultView>();
        holder = &world.CreateObject("People");
        pool = std::make_unique<Frameworks::Pools::InternalPool<PeopleDefaultView>>(view, *holder, 2, &container);
    }
    void Dispose() override {
        if (pool) pool->Dispose();
        ++disposals;
    }
    // The type is ignored: people of every row get the same kind of view.
    IPeopleView* Spawn(std::string_view) override { return pool ? pool->Spawn() : nullptr; }
    void Despawn(IPeopleView& view) override {
        if (auto* own = dynamic_cast<PeopleDefaultView*>(&view)) pool->Despawn(own);
    }

    std::string graphError;
    int disposals = 0;
    // Parent of the views lying in the pool; a test can compare a returned body's parent with it.
    Platform::Engine::SceneObject* holder = nullptr;

private:
    Platform::Engine::World& world;
    Platform::DI::DiContainer& container;
    std::string graphText;
    std::unique_ptr<Frameworks::Pools::InternalPool<PeopleDefaultView>> pool;
};

// A world with the people module over real views whose machines run `graphText`: each frame walks (as the
// game root does) and then ticks the people.
class PeopleTestWorld {
public:
    explicit PeopleTestWorld(std::string_view graphText) : pool(world, container, graphText) {
        walkSystem.SetJobExecution(Platform::Jobs::JobExecution::Serial);
        walkSystem.Initialize(0.0);
        rows.Add("CLIENT", "client");
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Walk::UnitWalkSystem>().FromInstance(walkSystem);
        container.Bind<IPeopleStaticModelsService>().FromInstance(rows);
        container.Bind<IPeopleViewsPoolService>().FromInstance(pool);
        PeopleModuleInstaller().InstallBindings(container);
        PeopleGameDefaultInstaller().InstallBindings(container);
        people = &container.Resolve<IPeopleSystem>();
        people->Initialize();
        // The handler captures this, so it has to be removed before the object goes.
        frames = world.AddFrameHandler(
            [this] {
                const float dt = world.time().deltaTime();
                // The job started in one frame is ended in the next. Its events are handed out
                // before a new job starts and before the people tick, so a person's tick already
                // knows of a walk that has ended.
                walkSystem.EndJob();
                walkSystem.ProcessEvents();
                walkSystem.StartJob(dt);
                people->Tick(dt);
            },
            Platform::Engine::FramePhase::AfterUpdate);
    }
    // The handler goes first, so that no frame can tick people who are already disposed.
    ~PeopleTestWorld() {
        world.RemoveFrameHandler(frames);
        people->Dispose();
    }

    // A person of the "CLIENT" row in the world, at the point.
    PeopleController& Spawned(const glm::vec3& at = glm::vec3(0.0f)) {
        PeopleController* person = people->Spawn(people->GenerateUniqueId(), "CLIENT");
        person->SpawnInWorld();
        // The position belongs to the view, so it can be set only after SpawnInWorld, and the pool
        // must have had a view to give.
        person->BaseView()->Transform().SetPosition(at);
        return *person;
    }
    // An empty string means that there is no machine running yet, or none of the expected kind, so
    // it never matches a named state.
    static std::string State(const PeopleController& person) {
        auto* fsm = dynamic_cast<Fsm::AsyncLoadedFsm*>(person.Fsm());
        return fsm && fsm->RuntimeMachine() ? std::string(fsm->RuntimeMachine()->currentStateName()) : "";
    }

    // The pool is built from world and container, which therefore have to be declared before it.
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    Walk::UnitWalkSystem walkSystem;
    TestRows rows;
    GraphViewsPool pool;
    IPeopleSystem* people = nullptr;

private:
    int frames = 0;
};

} // namespace Tamsel::People::Testing
