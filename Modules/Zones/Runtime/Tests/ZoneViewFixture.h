/*
 * Every fake holds a shared pointer to one list of strings, so lines from machines, lamps and the
 * time service land in the order the calls happen, and a test can compare that order across
 * objects. A test builds templates with Template, creates a view with View, lets the view work on
 * them, then reads the journal or SlotNames. The fakes keep no other behaviour: setters drop their
 * values and clocks stand still.
 */
#pragma once

// A world with level templates of one room ("Zones/Room/Room_NN", "Room_NN_Building", "Room_Building"), and
// fakes that write one journal: the level templates' machines and scheduled elements, and the time service.

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/SlotView.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/time/Runtime/Primary/ITimeService.h"
#include "packages/time/Runtime/Secondary/ITimeScheduled.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones::Testing {

using Journal = std::vector<std::string>;

// Copying the component copies the pointer and not the list, so a copy writes to the same journal
// as the machine it came from. Each line starts with the object's current name, which tells the
// machines apart.
class RecordingFsm : public Platform::Engine::ClonableComponent<RecordingFsm>, public Tamsel::Fsm::IFsm {
public:
    explicit RecordingFsm(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    std::string Name() const override { return gameObject().name(); }
    std::string FsmEnabled() const override { return "Main"; }
    IFsm* Parent() const override { return nullptr; }
    bool IsEnabled() const override { return enabledMachine; }
    void Initialize() override { Record("Initialize"); }
    // Disposing and disabling leave no line, so a test cannot tell from the journal that they
    // happened; IsEnabled does show a Disable.
    void Dispose() override {}
    void Tick(float) override { Record("Tick"); }
    // The flag is raised before the line is written. On an object named "Room_01" the line is
    // "Room_01 fsm Enable".
    void Enable() override {
        enabledMachine = true;
        Record("Enable");
    }
    void Disable() override { enabledMachine = false; }
    void SetReferences(Platform::Object*) override {}
    // The bare event name takes the place of the action: "Open" sent to "Room_01" gives "Room_01
    // fsm Open". An event called "Tick" or "Enable" would therefore read just like the call of
    // that name.
    void SendEvent(std::string_view eventName) override { Record(std::string(eventName)); }
    void SetGlobalFloat(std::string_view, float) override {}
    void SetGlobalInt(std::string_view, std::int32_t) override {}
    void SetGlobalString(std::string_view, std::string_view) override {}
    void SetGlobalBool(std::string_view, bool) override {}
    void SetFloat(std::string_view, float) override {}
    void SetInt(std::string_view, std::int32_t) override {}
    void SetString(std::string_view, std::string_view) override {}
    void SetBool(std::string_view, bool) override {}
    void SetVector3(std::string_view, float, float, float) override {}
    void SetQuaternion(std::string_view, float, float, float, float) override {}
    void SetSceneObject(std::string_view, Platform::Engine::SceneObject*) override {}
    // The setters above store nothing, so the getters give zero, an empty string or false whatever
    // was set before.
    float GetFloat(std::string_view) const override { return 0.0f; }
    std::int32_t GetInt(std::string_view) const override { return 0; }
    std::string GetString(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }

private:
    void Record(const std::string& what) { journal->push_back(gameObject().name() + " fsm " + what); }

    std::shared_ptr<Journal> journal;
    // A machine starts disabled, and only Enable and Disable change this.
    bool enabledMachine = false;
};

class RecordingScheduled : public Platform::Engine::ClonableComponent<RecordingScheduled>,
                           public Tamsel::Time::ITimeScheduled {
public:
    explicit RecordingScheduled(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    // Nothing fills the schedule, so it is empty; the reference stays valid only as long as this
    // component lives.
    const std::vector<Tamsel::Time::TimeSchedule>& Schedule() const override { return schedule; }
    bool IsOnSchedule() const override { return false; }
    void Initialize() override { Record("Initialize"); }
    void Dispose() override { Record("Dispose"); }
    void OnTimeScheduleStart(int) override {}
    void OnTimeScheduleFinish(int) override {}

    // The parent's name is used because the lamps built by Template all share the name "Lamp",
    // while the parent tells which level they belong to. It is looked up at each call, so a lamp
    // moved or renamed later is reported under the new name; one without a parent gives its own.
    std::string Where() const { return gameObject().parent() ? gameObject().parent()->name() : gameObject().name(); }

private:
    // A lamp below "Room_01" writes "Room_01 lamp Initialize", the same form that the time service
    // uses for its own lines.
    void Record(const std::string& what) { journal->push_back(Where() + " lamp " + what); }

    std::shared_ptr<Journal> journal;
    std::vector<Tamsel::Time::TimeSchedule> schedule;
};

class RecordingTimeService : public Tamsel::Time::ITimeService {
public:
    explicit RecordingTimeService(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    // Time stays at 0: Tick, SetGameTime and AdvanceGameTime change nothing, so no schedule start
    // or finish comes from this service.
    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(Tamsel::Time::ITimeScheduled& element) override { Record("Register", element); }
    void Unregister(Tamsel::Time::ITimeScheduled& element) override { Record("Unregister", element); }
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0.0f; }

private:
    // The line is written in the lamp's own form, as in "Room_01 lamp Register", so registration
    // can be ordered against the lamp's Initialize and Dispose. The element must be a
    // RecordingScheduled: the cast to a reference throws std::bad_cast for any other type.
    void Record(const std::string& what, Tamsel::Time::ITimeScheduled& element) {
        journal->push_back(dynamic_cast<RecordingScheduled&>(element).Where() + " lamp " + what);
    }
    std::shared_ptr<Journal> journal;
};

struct ZoneViewFixture {
    // The members are all built before this body runs, so the time service and the factory exist
    // when they are bound.
    ZoneViewFixture() {
        container.Bind<Tamsel::Time::ITimeService>().FromInstance(time);
        container.Bind<TemplateCollection::TemplateCollectionLoader::Factory>().FromInstance(factory);
    }

    // A template of the room with `slots` slot views (the last one below a "Desk"), optionally a machine on
    // its root and a scheduled "Lamp".
    Platform::Engine::SceneObject& Template(const std::string& name, int slots = 0, bool machine = false,
                                            bool lamp = false) {
        Platform::Engine::SceneObject& root = *templates.Create("Zones/Room/" + name);
        for (int i = 0; i < slots; ++i) {
            Platform::Engine::SceneObject* parent = &root;
            // Only the last of several slots goes below the desk, which puts one slot a level
            // deeper than the others. With 3 slots, 0 and 1 hang on the root and 2 on "Desk"; with
            // 1 slot there is no desk.
            if (i == slots - 1 && slots > 1) parent = &world.CreateObject("Desk", &root);
            world.CreateObject(name + "_Slot" + std::to_string(i), parent).AddComponent<SlotView>();
        }
        if (machine) root.AddComponent<RecordingFsm>(journal);
        if (lamp) world.CreateObject("Lamp", &root).AddComponent<RecordingScheduled>(journal);
        return root;
    }

    // A view of the room, injected.
    template <class V>
    V& View(const std::string& name, Platform::Engine::SceneObject* parent = nullptr) {
        // V must be a component that has the four fields set below and can be used as an
        // IInjectable, or this does not compile.
        V& view = world.CreateObject(name, parent).AddComponent<V>();
        view.id = name;
        view.templateId = "ROOM";
        // Folder and prefix fit the paths that Template creates, such as "Zones/Room/Room_01";
        // change them together.
        view.templateFolder = "Zones/Room";
        view.templatePrefix = "Room_";
        // Injection comes last, so whatever it runs on the view finds the fields already filled.
        container.Inject(static_cast<Platform::DI::IInjectable&>(view));
        return view;
    }

    // The names of the objects holding the slot views, in order.
    static std::vector<std::string> SlotNames(const Tamsel::Zones::IZoneView& view) {
        std::vector<std::string> names;
        // The interface gives no access to the object, so each slot is cast across to its
        // component; a slot that is not a component throws std::bad_cast.
        for (Tamsel::Zones::ISlotView* slot : view.Slots())
            names.push_back(dynamic_cast<Platform::Engine::Component&>(*slot).gameObject().name());
        return names;
    }

    // The order of these members matters, since they are built from top to bottom: the time
    // service copies the journal pointer, the templates need the world, and the factory needs the
    // container.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Platform::Engine::World world;
    Platform::Engine::Templates& templates = Platform::Engine::Templates::Of(world);
    RecordingTimeService time{journal};
    Platform::DI::DiContainer container;
    TemplateCollection::TemplateCollectionLoader::Factory factory{container};
};

} // namespace Tamsel::Brovan::Zones::Testing
