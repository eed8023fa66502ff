/*
 * Builds a working zones module in a container and replaces its outer ports with objects that
 * write text lines or return data set by the test. A test adds a row, creates zones from it, acts
 * on them and compares the trace, often clearing it first to leave out the setup. Ports bound by
 * the test take precedence, since the context binds its own only where none is present. The
 * container holds references to the context's members, so zones and ports must not be used after
 * the context has gone.
 */
#pragma once

// A zones module composed as a game would compose it, over recording ports: zone views, build widgets and the
// events listener all write one trace, so that a test reads the order of everything a zone does.

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobView.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "packages/zones/Runtime/Secondary/IZoneSettings.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"
#include "packages/zones/Runtime/Secondary/IZonesInSceneService.h"
#include "packages/zones/Runtime/ZonesGameDefaultInstaller.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Zones::Testing {

using Strings = std::vector<std::string>;

// %g drops trailing zeros, so 0.5 is written "0.5" and 2.0 is written "2". It keeps six
// significant digits, so 1234567 would come out as "1.23457e+06"; expected lines have to be
// spelled the same way.
inline std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Callable, so the recorders write a line with trace(...). Lines are only appended; a test that
// wants to look at one phase clears them itself.
struct Trace {
    void operator()(std::string line) { lines.push_back(std::move(line)); }
    // The lines that start with one of the prefixes, in order.
    Strings Only(const Strings& prefixes) const {
        // Matches at the start of a line only: the prefix "widget" keeps "widget Spawn" but not a
        // line that has the word further on. An empty list of prefixes keeps nothing.
        Strings kept;
        for (const std::string& line : lines)
            if (std::ranges::any_of(prefixes, [&line](const std::string& p) { return line.rfind(p, 0) == 0; }))
                kept.push_back(line);
        return kept;
    }
    Strings lines;
};

// A slot view that can go (with the template or the scene that held it); touched after that, it writes
// "slot view touched after it was gone" to the trace.
class RecordingSlotView : public ISlotView {
public:
    RecordingSlotView(Trace& trace, std::int32_t type) : trace(trace), type(type) {}

    // Does not go through Touch, because asking whether the view is still there has to be allowed
    // after it has gone.
    std::weak_ptr<const void> LivenessHandle() const override { return alive; }
    // The comma runs Touch first and then returns the value, so a late read is recorded and still
    // gets an answer. The other getters do the same.
    std::int32_t Type() const override { return Touch(), type; }
    glm::vec3 Position() const override { return Touch(), glm::vec3(0.0f); }
    glm::quat Rotation() const override { return Touch(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    ISlotView* SlotDependency() const override { return Touch(), nullptr; }

    // Drops the only owning pointer, so handles given out earlier expire. The object itself stays
    // in memory, which is why a late call ends up in the trace instead of reading freed memory.
    void Go() { alive.reset(); }

private:
    void Touch() const {
        if (!alive) trace("slot view touched after it was gone");
    }

    Trace& trace;
    std::int32_t type;
    // The character's value is irrelevant; what counts is whether this pointer still owns it.
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

// Records what a zone shows and answers from plain fields that a test can change at any time.
// Unlike the slot view it does not report calls made after it has gone.
class RecordingZoneView : public IZoneView {
public:
    RecordingZoneView(Trace& trace, std::string id, std::string templateId, std::int32_t initialLevel = 0)
        : trace(trace), id(std::move(id)), templateId(std::move(templateId)), initialLevel(initialLevel) {}

    std::weak_ptr<const void> LivenessHandle() const override { return alive; }
    const std::string& Id() const override { return id; }
    const std::string& TemplateId() const override { return templateId; }
    std::int32_t InitialLevel() const override { return initialLevel; }
    IZoneView* ParentZoneView() const override { return parent; }
    // Returns a copy, so a caller that keeps the list does not see later changes to the slots
    // field until it asks again.
    std::vector<ISlotView*> Slots() const override { return slots; }
    void Initialize() override { Record("Initialize"); }
    void Dispose() override { Record("Dispose"); }
    // The line is written before the hook runs, so whatever the hook causes comes after it in the
    // trace.
    void ShowLevel(std::int32_t level) override {
        Record("ShowLevel " + std::to_string(level));
        if (onShowLevel) onShowLevel(level);
    }
    void ShowBuilding() override { Record("ShowBuilding"); }
    void ShowBuildingForLevel(std::int32_t level) override { Record("ShowBuildingForLevel " + std::to_string(level)); }
    void ShowBuildingProgress(float progress) override { Record("ShowBuildingProgress " + Number(progress)); }
    void Show() override { Record("Show"); }
    void Hide() override { Record("Hide"); }
    void OnUseStarted() override { Record("OnUseStarted"); }
    void OnUseFinished() override { Record("OnUseFinished"); }
    // Stored without a trace line; a test checks the overrides field instead.
    void SetVisualOverrides(const std::vector<std::int32_t>& levels) override { overrides = levels; }
    void ClearVisualOverrides() override { overrides.clear(); }
    void RefreshSlots() override { Record("RefreshSlots"); }

    // The nearest zone view above this one in the scene.
    IZoneView* parent = nullptr;
    // Reset, the view counts as gone with its scene.
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
    // Not owned by the view: whoever made the slot views has to keep them alive.
    std::vector<ISlotView*> slots;
    std::vector<std::int32_t> overrides;
    // What showing a level does besides being recorded (a template swap that changes the slot views).
    std::function<void(std::int32_t)> onShowLevel;

private:
    // Each line starts with the zone's id, as in "OFFICE_01 ShowLevel 2", so the id works as a
    // prefix for picking out one zone.
    void Record(const std::string& what) { trace(id + " " + what); }

    Trace& trace;
    std::string id, templateId;
    std::int32_t initialLevel;
};

// Traces binding, speed, progress and remaining time. Initialize, Dispose, Show and Hide leave no
// line, so their calls cannot be seen in a test.
class RecordingBuildJobView : public IZoneBuildJobView {
public:
    explicit RecordingBuildJobView(Trace& trace) : trace(trace) {}
    // Null until BindTo has been called.
    ZoneController* Zone() const override { return zone; }
    void Initialize() override {}
    void Dispose() override {}
    void BindTo(ZoneController& bound) override {
        zone = &bound;
        trace("widget BindTo " + bound.Model().id);
    }
    void ShowSpeed(std::int32_t speed) override { trace("widget speed " + std::to_string(speed)); }
    void ShowProgress(float progress) override { trace("widget progress " + Number(progress)); }
    void ShowRemainingTime(float remainingTime) override { trace("widget remaining " + Number(remainingTime)); }
    void Show() override {}
    void Hide() override {}

private:
    Trace& trace;
    ZoneController* zone = nullptr;
};

// Makes a new widget for each Spawn and reuses none, so the number held in views is the number
// currently in use.
class RecordingBuildJobViewsPool : public IZoneBuildJobViewsPool {
public:
    explicit RecordingBuildJobViewsPool(Trace& trace) : trace(trace) {}
    IZoneBuildJobView& Spawn() override {
        trace("widget Spawn");
        views.push_back(std::make_unique<RecordingBuildJobView>(trace));
        return *views.back();
    }
    // Destroys the widget, after which references to it are invalid. A view that the pool does not
    // hold still gets its trace line, but nothing is removed.
    void Despawn(IZoneBuildJobView& view) override {
        trace("widget Despawn");
        std::erase_if(views, [&view](const auto& held) { return held.get() == &view; });
    }
    std::vector<std::unique_ptr<RecordingBuildJobView>> views;

private:
    Trace& trace;
};

// Its lines start with "event", which sets them apart from those of views and widgets.
class RecordingListener : public IZonesEventsListenerProxy {
public:
    explicit RecordingListener(Trace& trace) : trace(trace) {}
    void OnZoneClicked(ZoneController& zone) override { trace("event clicked " + zone.Model().id); }
    void OnZoneBuildStarted(ZoneController& zone) override { trace("event started " + zone.Model().id); }
    void OnZoneBuildFinished(ZoneController& zone) override {
        trace("event finished " + zone.Model().id);
        // Called after the line is written, so a test can act on the zone from inside the event
        // and find the consequences after it in the trace.
        if (onFinished) onFinished(zone);
    }
    std::function<void(ZoneController&)> onFinished;

private:
    Trace& trace;
};

// An unknown id gives null. The rows are handed out as const but stored as mutable, so a test can
// go on filling in a row after adding it.
struct Rows : IZoneStaticModelsService {
    std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(const std::string& id) const override {
        auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<ZoneStaticModel>> rows;
};

struct Settings : IZoneSettings {
    // Returned by reference, so a change to factors is seen at the next read.
    const std::vector<float>& BuildSpeedFactors() const override { return factors; }
    std::vector<float> factors{1.0f, 2.0f};
};

// Empty until a test lists views here; those made through the context's View are not added by
// themselves.
struct ViewsInScene : IZonesInSceneService {
    std::vector<IZoneView*> FindZoneViewsInScene() const override { return views; }
    std::vector<IZoneView*> views;
};

struct ZonesTestContext {
    // `bindFirst` binds ports of a test's own before the defaults fill in the rest.
    explicit ZonesTestContext(const std::function<void(Platform::DI::DiContainer&)>& bindFirst = {}) {
        // Has to run first, since each call below skips an interface that is already bound.
        if (bindFirst) bindFirst(container);
        BindUnlessBound<IZoneStaticModelsService>(rows);
        BindUnlessBound<IZoneSettings>(settings);
        BindUnlessBound<IZoneBuildJobViewsPool>(pool);
        BindUnlessBound<IZonesEventsListenerProxy>(listener);
        BindUnlessBound<IZonesInSceneService>(scene);
        BindUnlessBound<Platform::Engine::Random>(random);
        TimedJobs::TimedJobsModuleInstaller().InstallBindings(container);
        TimedJobs::TimedJobsGameDefaultInstaller().InstallBindings(container);
        ZonesModuleInstaller().InstallBindings(container);
        ZonesGameDefaultInstaller::InstallDefaultPorts(container);
    }

    // Fills in only these three fields; the caller sets the rest through the returned reference,
    // as the tests do with zoneType and jobDuration. A second row with the same id replaces the
    // first in the map.
    ZoneStaticModel& Row(const std::string& id, std::int32_t maxLevel, std::vector<float> buildDuration) {
        auto row = std::make_shared<ZoneStaticModel>();
        row->id = id;
        row->maxLevel = maxLevel;
        row->buildDuration = std::move(buildDuration);
        rows.rows[id] = row;
        return *row;
    }
    // Each view is allocated separately, so the returned reference stays valid as the vector
    // grows. Views are found there by order of creation.
    RecordingZoneView& View(const std::string& id, const std::string& templateId, std::int32_t initialLevel = 0) {
        views.push_back(std::make_unique<RecordingZoneView>(trace, id, templateId, initialLevel));
        return *views.back();
    }
    // New slot views of those types, owned by the context.
    std::vector<ISlotView*> SlotViews(const std::vector<std::int32_t>& types) {
        std::vector<ISlotView*> made;
        for (std::int32_t type : types)
            made.push_back(slotViews.emplace_back(std::make_unique<RecordingSlotView>(trace, type)).get());
        return made;
    }
    // Every slot view listed goes, as with the template or the scene that held them.
    static void Go(const std::vector<ISlotView*>& views) {
        // The cast is unchecked, so the list may hold only views made by SlotViews; another kind
        // of ISlotView here would be undefined behaviour.
        for (ISlotView* view : views) static_cast<RecordingSlotView*>(view)->Go();
    }
    // A zone of the row, with a view bound.
    ZoneController& Zone(const std::string& id, const std::string& templateId, std::int32_t level = 0) {
        ZoneController* zone = zones().Create(id, templateId);
        // The level goes straight into the model, so no build has to run, and it is set before the
        // view is bound so that the view meets the zone at that level. The result of Create is
        // used unchecked, so the id and template must be ones it accepts.
        zone->Model().level = level;
        zone->BindView(View(id, templateId));
        return *zone;
    }
    // Three zones of the row with views, each the child of the one before.
    struct Line {
        ZoneController& top;
        ZoneController& middle;
        ZoneController& bottom;
    };
    Line Chain(const std::string& templateId, const std::array<std::string, 3>& ids,
               const std::array<std::int32_t, 3>& levels) {
        // Braced initialisers are evaluated from left to right, so the zones are created top,
        // middle, bottom. With function call arguments that order would not be guaranteed.
        Line line{Zone(ids[0], templateId, levels[0]), Zone(ids[1], templateId, levels[1]),
                  Zone(ids[2], templateId, levels[2])};
        line.top.Hierarchy().Add(&line.middle);
        line.middle.Hierarchy().Add(&line.bottom);
        return line;
    }
    IZonesSystem& zones() { return container.Resolve<IZonesSystem>(); }

    template <class I, class T>
    void BindUnlessBound(T& instance) {
        // The cast makes the container hold the object as the interface it is asked for. An
        // existing binding wins, which is how a test's own port replaces the recording one.
        if (!container.HasBinding<I>()) container.Bind<I>().FromInstance(static_cast<I&>(instance));
    }

    // Declared ahead of the pool and the listener, which take a reference to it when they are
    // built.
    Trace trace;
    Rows rows;
    Settings settings;
    RecordingBuildJobViewsPool pool{trace};
    RecordingListener listener{trace};
    ViewsInScene scene;
    Platform::Engine::Random random{7};
    std::vector<std::unique_ptr<RecordingZoneView>> views;
    std::vector<std::unique_ptr<RecordingSlotView>> slotViews;
    // Declared last so that it is destroyed first: whatever it owns goes while the views, ports
    // and trace it may still reach exist.
    Platform::DI::DiContainer container;
};

} // namespace Tamsel::Zones::Testing
