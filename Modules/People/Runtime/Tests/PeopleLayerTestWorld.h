/*
 * Gives tests a small world in which the game's people system, requests and timed jobs run against
 * fake views and machines. The world object itself serves as the source of rows, models,
 * controllers and views, and binds itself in the container under those four interfaces. Creating a
 * person goes from a row to a model to a controller, and spawning it adds a FakeView holding two
 * FakeFsm machines. Machines and views write to one shared journal, so tests can check what
 * happened, and in which order, across several people.
 */
#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleSystem.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsService.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleVisualData.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Secondary/IPeopleControllerFactory.h"
#include "packages/people/Runtime/Secondary/IPeopleModelFactory.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "packages/people/Runtime/Secondary/IPeopleViewsPoolService.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::People::Testing {

// A root machine and one sub-machine: what each was told, "<machine> <what>".
class FakeFsm : public Tamsel::Fsm::IFsm {
public:
    // The child is not owned and may be null. The journal is held by reference, so it has to
    // outlive the machine.
    FakeFsm(std::string name, std::vector<std::string>& journal, FakeFsm* child = nullptr)
        : name(std::move(name)), journal(journal), child(child) {}
    std::string Name() const override { return name; }
    std::string FsmEnabled() const override { return "Main"; }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return enabled; }
    // Writes nothing to the journal, so a "root INITIALIZE" line can only come from an event of
    // that name.
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    void SetReferences(Platform::Object* value) override { references = value; }
    // The only call that writes to the journal. The event is not passed to the child, and it is
    // noted even while the machine is disabled, so a line does not prove that the machine was
    // enabled.
    void SendEvent(std::string_view event) override { Note(std::string(event)); }
    void SetGlobalFloat(std::string_view, float) override {}
    // Stores the value here, then passes it down until a machine has no child. SetInt, by
    // contrast, changes this machine alone, and a test can tell the two apart by reading the
    // sub-machine.
    void SetGlobalInt(std::string_view key, std::int32_t value) override {
        SetInt(key, value);
        if (child) child->SetGlobalInt(key, value);
    }
    void SetGlobalString(std::string_view key, std::string_view value) override {
        SetString(key, value);
        if (child) child->SetGlobalString(key, value);
    }
    // Bool, float, vector, rotation and object values are dropped, so GetBool and GetFloat keep
    // giving false and 0 whatever was set.
    void SetGlobalBool(std::string_view, bool) override {}
    void SetFloat(std::string_view, float) override {}
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override { strings[std::string(key)] = value; }
    void SetBool(std::string_view, bool) override {}
    void SetVector3(std::string_view, float, float, float) override {}
    void SetQuaternion(std::string_view, float, float, float, float) override {}
    void SetSceneObject(std::string_view, Platform::Engine::SceneObject*) override {}
    float GetFloat(std::string_view) const override { return 0.0f; }
    // An unset key reads as 0, so a test expecting 0 cannot tell "never set" from "set to 0".
    // GetString does the same with an empty string.
    std::int32_t GetInt(std::string_view key) const override {
        auto it = ints.find(std::string(key));
        return it == ints.end() ? 0 : it->second;
    }
    std::string GetString(std::string_view key) const override {
        auto it = strings.find(std::string(key));
        return it == strings.end() ? "" : it->second;
    }
    bool GetBool(std::string_view) const override { return false; }

    // Public so that tests can compare it with the person's address; it is not owned.
    Platform::Object* references = nullptr;

private:
    void Note(const std::string& what) { journal.push_back(name + " " + what); }
    std::string name;
    std::vector<std::string>& journal;
    FakeFsm* child;
    bool enabled = false;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, std::string> strings;
};

class FakeVisualData : public IBrovanPeopleVisualData {
public:
    eBrovanPeopleGender Gender() const override { return gender; }
    Platform::Engine::Transform* AlertTransform() const override { return alert; }
    // Copies `found` into `alert`, so AlertTransform() stays null until this has been called, and
    // after it too if the test left `found` null.
    Platform::Engine::Transform* FindAlertTransform() override { return alert = found; }

    eBrovanPeopleGender gender = eBrovanPeopleGender::FEMALE;
    Platform::Engine::Transform* found = nullptr;
    Platform::Engine::Transform* alert = nullptr;
};

// A person's body with a root machine "root" over a sub-machine "sub"; shown visuals are journalled.
class FakeView : public IBrovanPeopleView {
public:
    // Members are built in the order they are declared, so `sub` already exists when `root` is
    // given its address. The scene object belongs to the engine world and is only referenced here.
    FakeView(Platform::Engine::World& world, std::vector<std::string>& journal)
        : journal(journal), object(world.CreateObject("Person")), sub("sub", journal), root("root", journal, &sub) {}

    Tamsel::Fsm::IFsm* Fsm() const override { return &root; }
    // Walking, animation and path finding are absent, so code run on this view must cope with null
    // for all three.
    Tamsel::Walk::UnitWalkController* Walk() const override { return nullptr; }
    Platform::Engine::Animator* Animator() const override { return nullptr; }
    void Initialize(Tamsel::Walk::UnitWalkSystem*) override {}
    void Dispose() override {}
    void Show() override {}
    void Hide() override {}
    // Listeners are not kept, so this view never calls back; a test has to call the person's
    // handlers itself.
    void ListenToNavigationEvents(Tamsel::Walk::INavigationEventsListener&) override {}
    void StopListeningToNavigationEvents() override {}
    void ListenToAnimationEvents(Tamsel::People::IPeopleAnimationEventsListener&) override {}
    void StopListeningToAnimationEvents() override {}
    // Position and rotation live in a real scene object's transform, so what is set can be read
    // back.
    glm::vec3 Position() const override { return object.transform().position(); }
    void SetPosition(const glm::vec3& v) override { object.transform().SetPosition(v); }
    glm::quat Rotation() const override { return object.transform().rotation(); }
    void SetRotation(const glm::quat& v) override { object.transform().SetRotation(v); }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float RotationSpeed() const override { return 180.0f; }
    bool IsMoving() const override { return false; }
    void SetIsMoving(bool) override {}
    Platform::Engine::Transform& Transform() const override { return object.transform(); }
    Platform::PathFinding::PathRequester* PathRequester() const override { return nullptr; }
    void OnNavigationCompleted() override {}
    void OnNavigationSegmentCompleted(const glm::vec3&) override {}
    void OnNavigationError(const std::string&) override {}

    // Only records the suffix. VisualData() gives the same object whichever visual was asked for.
    void ShowVisual(const std::string& suffix) override { journal.push_back("view ShowVisual " + suffix); }
    // Does not move on by itself: two people spawned in a row both get 3 unless a test changes
    // nextVisualId.
    std::int32_t GetVisualId() override { return nextVisualId; }
    IBrovanPeopleVisualData* VisualData() const override { return hasVisualData ? &visualData : nullptr; }
    eBrovanPeopleType PeopleType() const override { return eBrovanPeopleType::CLIENT; }

    std::vector<std::string>& journal;
    Platform::Engine::SceneObject& object;
    // The machines and the visual data are mutable because const accessors hand out non-const
    // pointers to them.
    mutable FakeFsm sub;
    mutable FakeFsm root;
    mutable FakeVisualData visualData;
    // Set to false to play a visual that carries no data.
    bool hasVisualData = true;
    std::int32_t nextVisualId = 3;
    float speed = 2.0f;
};

// Rows, plain game people, fake views, the generic registry, the requests and the timed jobs.
class PeopleLayerTestWorld : public Tamsel::People::IPeopleStaticModelsService,
                             public Tamsel::People::IPeopleModelFactory,
                             public Tamsel::People::IPeopleControllerFactory,
                             public Tamsel::People::IPeopleViewsPoolService {
public:
    // The four services are bound before anything is resolved, and the CLIENT row is added before
    // the system is initialized. Each cast names the interface, so the binding refers to that base
    // part of this object.
    PeopleLayerTestWorld() {
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Tamsel::People::IPeopleStaticModelsService>().FromInstance(
            static_cast<Tamsel::People::IPeopleStaticModelsService&>(*this));
        container.Bind<Tamsel::People::IPeopleModelFactory>().FromInstance(
            static_cast<Tamsel::People::IPeopleModelFactory&>(*this));
        container.Bind<Tamsel::People::IPeopleControllerFactory>().FromInstance(
            static_cast<Tamsel::People::IPeopleControllerFactory&>(*this));
        container.Bind<Tamsel::People::IPeopleViewsPoolService>().FromInstance(
            static_cast<Tamsel::People::IPeopleViewsPoolService&>(*this));
        Tamsel::People::PeopleModuleInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(container);
        Tamsel::TimedJobs::TimedJobsModuleInstaller().InstallBindings(container);
        // One shared instance, so the ids that tests see through requests() come from the same
        // counter the people use.
        container.Bind<PeopleRequestsService>().AsSingle();
        container.Bind<IBrovanPeopleSystem>().To<BrovanPeopleSystem>().AsSingle();
        AddRow("CLIENT", "CLIENT");
        system().Initialize();
    }
    // Runs before the members are destroyed, so the system can still reach its people, views and
    // journal while it shuts down.
    ~PeopleLayerTestWorld() override { system().Dispose(); }

    IBrovanPeopleSystem& system() { return container.Resolve<IBrovanPeopleSystem>(); }
    PeopleRequestsService& requests() { return container.Resolve<PeopleRequestsService>(); }

    // The row is held by pointer, so the returned reference stays valid while other rows are
    // added. Adding the same id again destroys the earlier row.
    BrovanPeopleStaticModel& AddRow(const std::string& id, const std::string& type) {
        auto& row = rows[id];
        row = std::make_unique<BrovanPeopleStaticModel>();
        row->id = id;
        row->type = type;
        return *row;
    }
    // A person of the row, in the world.
    BrovanPeopleController& SpawnPerson(const std::string& row = "CLIENT") {
        // The row has to be added first, as the result is used without a null check.
        BrovanPeopleController* person = system().CreateController(row);
        person->SpawnInWorld();
        return *person;
    }
    // Only for a person that has been given a view, as the cast's result is dereferenced
    // unchecked.
    FakeView& ViewOf(const BrovanPeopleController& person) { return *dynamic_cast<FakeView*>(person.BaseView()); }

    const Tamsel::People::PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const override {
        auto it = rows.find(std::string(id));
        return it == rows.end() ? nullptr : it->second.get();
    }
    // An id without a row gives a null model.
    std::unique_ptr<Tamsel::People::PeopleModel> CreateModel(std::int32_t id, std::string_view templateId) override {
        const auto* row = dynamic_cast<const BrovanPeopleStaticModel*>(FindPeopleStaticModel(templateId));
        return row ? std::make_unique<BrovanPeopleModel>(id, *row) : nullptr;
    }
    std::unique_ptr<Tamsel::People::PeopleController> CreateController(
        std::unique_ptr<Tamsel::People::PeopleModel> model) override {
        // The container supplies the constructor's dependencies. The model is set only afterwards,
        // so the constructor cannot rely on it.
        auto controller = container.Instantiate<BrovanPeopleController>();
        controller->SetModel(std::move(model));
        return controller;
    }
    void Initialize() override {}
    void Dispose() override {}
    // Ignores the requested template and makes a new view each time; nothing is reused.
    Tamsel::People::IPeopleView* Spawn(std::string_view) override {
        views.push_back(std::make_unique<FakeView>(world, journal));
        return views.back().get();
    }
    // Keeps the view in `views`, so a test can still read its machine after the person has given
    // it back.
    void Despawn(Tamsel::People::IPeopleView&) override {}

    // Declared first and so destroyed last, after the views that refer to its scene objects.
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    std::vector<std::string> journal;
    std::map<std::string, std::unique_ptr<BrovanPeopleStaticModel>> rows;
    // Held by pointer so that views already handed out stay in place when the vector grows.
    std::vector<std::unique_ptr<FakeView>> views;
};

} // namespace Tamsel::Brovan::People::Testing
