#pragma once

#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneSaveModel.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/Common/Watched.h"

#include <cstdint>
#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

class ZoneBuildSubController;
class ZoneHierarchySubController;
class ZoneSlotsSubController;
class ZoneTimedJobsSubController;
class ZoneBuildSubControllerFactory;
class ZoneHierarchySubControllerFactory;
class ZoneSlotsSubControllerFactory;
class ZoneTimedJobsSubControllerFactory;

// One zone (a room of the firm): it owns its model and its four sub-controllers (build, hierarchy, slots,
// timed jobs, made by their factories in Initialize and dropped in Dispose) and refers to the view bound to
// it. The game's zone kinds derive from it and override its virtual operations.
//
// The sub-controllers exist between Initialize and Dispose; before and after, the operations that would use
// them skip them.
class ZoneController {
public:
    explicit ZoneController(std::unique_ptr<ZoneModel> model);
    virtual ~ZoneController();
    ZoneController(const ZoneController&) = delete;
    ZoneController& operator=(const ZoneController&) = delete;

    // Takes the sub-controllers' factories.
    void Inject(Platform::DI::DiContainer& container);

    ZoneModel& Model() const { return *model; }
    ZoneBuildSubController& Build() const { return *build; }
    ZoneHierarchySubController& Hierarchy() const { return *hierarchy; }
    ZoneSlotsSubController& Slots() const { return *slots; }
    ZoneTimedJobsSubController& TimedJobs() const { return *timedJobs; }
    bool HasBuild() const { return build != nullptr; }
    bool HasHierarchy() const { return hierarchy != nullptr; }
    bool HasSlots() const { return slots != nullptr; }
    bool HasTimedJobs() const { return timedJobs != nullptr; }
    // The bound view; null once it is gone with its scene (the zone holds it weakly and never touches it then).
    IZoneView* BaseView() const { return baseView.Get(); }
    // The parent in the zone tree, or null.
    ZoneController* ParentZone() const;

    // Built: above level 0 under a built parent (or none), up to the root.
    bool IsBuilt() const;
    bool IsParentBuilt() const;
    bool IsAtMaxLevel() const { return model->level >= model->Template().maxLevel; }
    // The levels of this zone and its subtree over their maximum levels; 1 once the maximum is reached.
    float ZoneProgress() const { return GetZoneProgress(0); }
    float GetZoneProgress(std::int32_t addedLevels) const;
    // This zone's level (or maximum level) plus those of its subtree.
    std::int32_t GetCurrentHierarchyLevel() const;
    std::int32_t GetMaxHierarchyLevel() const;

    // Takes the record's level and build, then shows the level (unless the row loads manually).
    void Load(const ZoneSaveModel& saveModel);
    // The kind's record filled with the zone's id, row id, level and build job.
    std::unique_ptr<ZoneSaveModel> Save();
    // Keeps the view, gives it the row's visual levels and the slots, then shows the level (unless the row
    // loads manually).
    void BindView(IZoneView& view);
    void UnbindView();
    // The slots, then the kind's own refresh.
    void RefreshZoneLogic();

    // Makes the sub-controllers through their factories: build, hierarchy, slots, timed jobs. A zone that was
    // never injected has no factories: that is logged and it stays without sub-controllers.
    virtual void Initialize();
    // Gives the build widget back, disposes the timed jobs and drops the sub-controllers.
    virtual void Dispose();
    // Ticks the build job.
    virtual void Tick(float deltaTime);
    virtual void LoadInternal(const ZoneSaveModel&) {}
    // A new record of the kind's own class.
    virtual std::unique_ptr<ZoneSaveModel> SaveInternal() { return std::make_unique<ZoneSaveModel>(); }
    virtual void BindViewInternal(IZoneView&) {}
    virtual void UnbindViewInternal() {}
    // Unbuilt: the construction site while building, nothing under an unbuilt parent, else level 0. Built:
    // the level, then every child's, then the zone logic.
    virtual void ShowViewCurrentLevel();
    virtual void RefreshZoneLogicInternal() {}

private:
    std::unique_ptr<ZoneModel> model;
    ZoneBuildSubControllerFactory* buildFactory = nullptr;
    ZoneHierarchySubControllerFactory* hierarchyFactory = nullptr;
    ZoneSlotsSubControllerFactory* slotsFactory = nullptr;
    ZoneTimedJobsSubControllerFactory* timedJobsFactory = nullptr;
    std::unique_ptr<ZoneBuildSubController> build;
    std::unique_ptr<ZoneHierarchySubController> hierarchy;
    std::unique_ptr<ZoneSlotsSubController> slots;
    std::unique_ptr<ZoneTimedJobsSubController> timedJobs;
    Platform::Watched<IZoneView> baseView;
};

} // namespace Tamsel::Zones
