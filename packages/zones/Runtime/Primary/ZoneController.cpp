/*
 * Ties a zone's model, view and four sub-controllers together and keeps what is shown in step with
 * the level. Inject has to come before Initialize, which makes the sub-controllers. Load and
 * BindView each end in ShowViewCurrentLevel unless the row loads manually, and a build that starts
 * or ends calls it too. Whether a zone is built is asked up the tree, while levels are summed and
 * shown down it.
 */
#include "packages/zones/Runtime/Primary/ZoneController.h"

#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubControllerFactory.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubControllerFactory.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Zones {

ZoneController::ZoneController(std::unique_ptr<ZoneModel> model) : model(std::move(model)) {}

ZoneController::~ZoneController() = default;

void ZoneController::Inject(Platform::DI::DiContainer& container) {
    buildFactory = &container.Resolve<ZoneBuildSubControllerFactory>();
    hierarchyFactory = &container.Resolve<ZoneHierarchySubControllerFactory>();
    slotsFactory = &container.Resolve<ZoneSlotsSubControllerFactory>();
    timedJobsFactory = &container.Resolve<ZoneTimedJobsSubControllerFactory>();
}

ZoneController* ZoneController::ParentZone() const { return hierarchy ? hierarchy->ParentZone() : nullptr; }

// Climbs the tree together with IsParentBuilt: a zone at level 2 whose grandparent is at level 0
// does not count as built.
bool ZoneController::IsBuilt() const { return model->level > ZoneModel::NOT_BUILT_LEVEL && IsParentBuilt(); }

bool ZoneController::IsParentBuilt() const {
    const ZoneController* parent = ParentZone();
    return !parent || parent->IsBuilt();
}

// A zone at level 2 with two childless children at levels 1 and 3 gives 6.
std::int32_t ZoneController::GetCurrentHierarchyLevel() const {
    std::int32_t total = model->level;
    if (hierarchy)
        for (const ZoneController* child : hierarchy->Children()) total += child->GetCurrentHierarchyLevel();
    return total;
}

std::int32_t ZoneController::GetMaxHierarchyLevel() const {
    std::int32_t total = model->Template().maxLevel;
    if (hierarchy)
        for (const ZoneController* child : hierarchy->Children()) total += child->GetMaxHierarchyLevel();
    return total;
}

float ZoneController::GetZoneProgress(std::int32_t addedLevels) const {
    const std::int32_t current = GetCurrentHierarchyLevel() + addedLevels;
    const std::int32_t maximum = GetMaxHierarchyLevel();
    // With a sum of 6 and a maximum of 10 this gives 0.6, and with 4 added levels 1. A sum of 0
    // over a maximum of 0 takes the other branch, so it is not divided.
    return current < maximum ? static_cast<float>(current) / static_cast<float>(maximum) : 1.0f;
}

void ZoneController::Initialize() {
    if (!buildFactory || !hierarchyFactory || !slotsFactory || !timedJobsFactory) {
        Platform::Engine::Log::Error("#Zones# The zone " + model->id + " was not injected: it has no sub-controllers.");
        return;
    }
    // Each factory is handed this zone while the sub-controller it makes and the later ones are
    // still null, so nothing run during creation may reach them through their accessors.
    build = buildFactory->Create(*this);
    hierarchy = hierarchyFactory->Create(*this);
    slots = slotsFactory->Create(*this);
    timedJobs = timedJobsFactory->Create(*this);
}

void ZoneController::Dispose() {
    // The widget goes back to the pool and the timed jobs are disposed while all four
    // sub-controllers still exist; only then are they dropped. A second call finds them null and
    // does nothing.
    if (build) build->DespawnView();
    if (timedJobs) timedJobs->Dispose();
    build.reset();
    hierarchy.reset();
    slots.reset();
    timedJobs.reset();
}

void ZoneController::Tick(float deltaTime) {
    if (build) build->Tick(deltaTime);
}

void ZoneController::Load(const ZoneSaveModel& saveModel) {
    // A level the row does not have (a damaged save, a row that lowered its maximum) would read past its
    // per-level arrays and count past the last level.
    const std::int32_t maxLevel = std::max(model->Template().maxLevel, ZoneModel::NOT_BUILT_LEVEL);
    // With a maximum of 5, a saved 7 loads as 5 and a saved -1 as 0. The maximum was first raised
    // to at least 0 because clamp needs a lower bound that is not above the upper one.
    model->level = std::clamp(saveModel.level, ZoneModel::NOT_BUILT_LEVEL, maxLevel);
    if (model->level != saveModel.level)
        Platform::Engine::Log::Warning("#Zones# The zone " + model->id + " was saved at level " +
                                       std::to_string(saveModel.level) + ", outside 0 to its row's " +
                                       std::to_string(maxLevel) + ": it loads at level " +
                                       std::to_string(model->level) + ".");
    // The level must be set first, since the build takes its duration from the level after it: a
    // zone saved at level 2 resumes the build of level 3.
    if (build) build->Load(saveModel.buildJob);
    LoadInternal(saveModel);
    if (!model->Template().manualLoad) ShowViewCurrentLevel();
}

std::unique_ptr<ZoneSaveModel> ZoneController::Save() {
    std::unique_ptr<ZoneSaveModel> record = SaveInternal();
    if (!record) record = std::make_unique<ZoneSaveModel>();
    // The common fields are written after SaveInternal, so they replace whatever the kind put in
    // them.
    record->id = model->id;
    record->templateId = model->Template().id;
    record->level = model->level;
    record->buildJob = build ? build->Save() : std::nullopt;
    return record;
}

void ZoneController::BindView(IZoneView& view) {
    baseView = Platform::Watched<IZoneView>(&view);
    // The view gets the row's visual levels before a level is shown here, and the slots are bound
    // before the kind's hook runs, so the hook can use them.
    view.SetVisualOverrides(model->Template().visualLevels);
    if (slots) slots->BindView(view);
    BindViewInternal(view);
    if (!model->Template().manualLoad) ShowViewCurrentLevel();
}

void ZoneController::UnbindView() {
    if (!baseView.Address()) return;
    // Undoes BindView in reverse: the kind's hook runs while the slots are still bound, and the
    // reference to the view is dropped last.
    UnbindViewInternal();
    if (slots) slots->UnbindView();
    baseView.Reset();
}

void ZoneController::RefreshZoneLogic() {
    if (slots) slots->RefreshSlots();
    RefreshZoneLogicInternal();
}

void ZoneController::ShowViewCurrentLevel() {
    if (!IsBuilt()) {
        // The job is asked about before the parent, so a zone under construction shows its site
        // even under an unbuilt parent. A zone at level 2 under an unbuilt parent also comes here
        // and, without a working job, its view is left as it is.
        if (build && build->IsBuilding()) {
            if (IZoneView* view = BaseView()) view->ShowBuilding();
            RefreshZoneLogic();
        } else if (IsParentBuilt()) {
            if (IZoneView* view = BaseView()) view->ShowLevel(ZoneModel::NOT_BUILT_LEVEL);
            // Level 0's template brings slot views of its own.
            if (slots) slots->RefreshSlots();
        }
        return;
    }
    if (IZoneView* view = BaseView()) view->ShowLevel(model->level);
    if (hierarchy) {
        // A child's show may change the tree (a kind's own rules): walk the children as they were.
        const std::vector<ZoneController*> children = hierarchy->Children();
        for (ZoneController* child : children) child->ShowViewCurrentLevel();
    }
    // Comes after the level is shown, which may have changed the view's slot list, and after the
    // children, so the kind's hook runs with the subtree already shown.
    RefreshZoneLogic();
}

} // namespace Tamsel::Zones
