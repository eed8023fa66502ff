/*
 * Runs a zone's level-up as a timed build job and turns the job's reports into calls on the
 * widget, the zone's view and the listener. LevelUp starts a job, Tick drives it, and the finish
 * callback raises the level. Calls into the job are made under a JobCall guard, since that
 * callback can arrive while the job's own code is still running. The callback also empties
 * buildJob, so the queries then give their idle values.
 */
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobView.h"
#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "packages/zones/Runtime/Secondary/IZoneSettings.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "packages/zones/Runtime/Secondary/IZonesEventsListenerProxy.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Zones {

class ZoneBuildSubController::JobCall {
public:
    explicit JobCall(ZoneBuildSubController& owner) : owner(owner) { ++owner.jobCallDepth; }
    ~JobCall() {
        // Guards nest: Load calls LevelUp, so the depth goes 1, 2, 1, 0, and the ended jobs are
        // freed only at 0.
        if (--owner.jobCallDepth == 0) owner.endedJobs.clear();
    }
    JobCall(const JobCall&) = delete;
    JobCall& operator=(const JobCall&) = delete;

private:
    ZoneBuildSubController& owner;
};

ZoneBuildSubController::ZoneBuildSubController(ZoneController& zone, const IZoneSettings& settings,
                                               IZoneBuildJobViewsPool& viewsPool, IZonesEventsListenerProxy* listener)
    : ZoneSubController(zone), settings(settings), viewsPool(viewsPool), listener(listener) {}

ZoneBuildSubController::~ZoneBuildSubController() = default;

bool ZoneBuildSubController::CanLevelUp() const { return zone.Model().level < zone.Model().Template().maxLevel; }

bool ZoneBuildSubController::IsBuilding() const { return buildJob && buildJob->IsWorking(); }

float ZoneBuildSubController::Progress() const { return IsBuilding() ? buildJob->Progress() : 1.0f; }

float ZoneBuildSubController::RemainingTime() const { return IsBuilding() ? buildJob->RemainingDuration() : 0.0f; }

std::int32_t ZoneBuildSubController::SpeedLevel() const { return buildJob ? buildJob->SpeedLevel() : 0; }

void ZoneBuildSubController::LevelUp() {
    JobCall call(*this);
    const float duration = zone.Model().GetBuildDuration(zone.Model().level + 1);
    // Written as a negation so that a NaN duration also takes the instant path. The finish
    // callback is called directly, so the listener hears an end without a start.
    if (!(duration > 0.0f)) {
        OnBuildJobFinished();
        return;
    }
    // A job replaced here may be one whose call is under way.
    if (buildJob) endedJobs.push_back(std::move(buildJob));
    // The job is stored before it is started, so that a start callback made from inside StartJob
    // can read its remaining time and speed level through buildJob.
    buildJob = std::make_unique<BuildJob::BuildJobController>(settings.BuildSpeedFactors(), duration, this, nullptr);
    buildJob->StartJob();
}

void ZoneBuildSubController::LevelUpInstantly() {
    ZoneModel& model = zone.Model();
    ++model.level;
    // The level is shown before the slots are refreshed, because the view's slot list may change
    // with it.
    if (IZoneView* zoneView = zone.BaseView()) zoneView->ShowLevel(model.level);
    if (zone.HasSlots()) zone.Slots().RefreshSlots();
}

void ZoneBuildSubController::FinishBuildingProcess() {
    if (!buildJob) return;
    JobCall call(*this);
    buildJob->FinishJob();
}

void ZoneBuildSubController::SpeedUp() {
    if (!buildJob) return;
    JobCall call(*this);
    buildJob->SpeedUp();
}

void ZoneBuildSubController::SpeedDown() {
    if (!buildJob) return;
    JobCall call(*this);
    buildJob->SpeedDown();
}

void ZoneBuildSubController::Tick(float deltaTime) {
    if (!buildJob) return;
    JobCall call(*this);
    buildJob->Tick(deltaTime);
}

void ZoneBuildSubController::Load(const std::optional<BuildJob::BuildJobSaveModel>& saveModel) {
    // A record of 60 seconds with 60 elapsed had ended and is skipped; with 45 elapsed a new job
    // is started and then takes over the record.
    if (!saveModel || saveModel->duration <= saveModel->timeElapsed) return;
    JobCall call(*this);
    LevelUp();
    // Without a positive duration for the next level the zone has levelled up already; the record is not applied.
    if (buildJob) buildJob->Load(*saveModel);
}

std::optional<BuildJob::BuildJobSaveModel> ZoneBuildSubController::Save() const {
    if (!buildJob) return std::nullopt;
    return buildJob->Save();
}

void ZoneBuildSubController::DespawnView() {
    if (!view) return;
    // The field is cleared before the pool is called, so a call back into this method during the
    // despawn cannot return the widget twice.
    IZoneBuildJobView* held = std::exchange(view, nullptr);
    viewsPool.Despawn(*held);
}

void ZoneBuildSubController::OnBuildJobStarted() {
    // A restored build reports its start a second time; the widget already held is then used again
    // instead of another being taken from the pool.
    if (!view) view = &viewsPool.Spawn();
    view->BindTo(zone);
    view->ShowProgress(0.0f);
    view->ShowRemainingTime(buildJob ? buildJob->RemainingDuration() : 0.0f);
    view->ShowSpeed(SpeedLevel());
    // A zone at level 0 shows its construction site once the job counts as working; a zone that is
    // already built goes on showing its present level.
    zone.ShowViewCurrentLevel();
    if (listener) listener->OnZoneBuildStarted(zone);
}

void ZoneBuildSubController::OnBuildJobUpdated(float progress) {
    if (view) {
        view->ShowProgress(progress);
        view->ShowRemainingTime(buildJob ? buildJob->RemainingDuration() : 0.0f);
    }
    if (IZoneView* zoneView = zone.BaseView()) zoneView->ShowBuildingProgress(progress);
}

void ZoneBuildSubController::OnBuildJobSpeedChanged(std::int32_t speedLevel) {
    if (view) view->ShowSpeed(speedLevel);
}

void ZoneBuildSubController::OnBuildJobFinished() {
    // The job is reporting from inside its own call; it stays alive until that call returns.
    if (buildJob) endedJobs.push_back(std::move(buildJob));
    ZoneModel& model = zone.Model();
    // The cap holds the level inside the row: with a maximum of 5, level 4 becomes 5 and level 5
    // stays 5.
    model.level = std::min(model.level + 1, model.Template().maxLevel);
    DespawnView();
    // By now the job has left buildJob and the level is raised, so the zone no longer counts as
    // building when it is shown and the listener is told.
    zone.ShowViewCurrentLevel();
    if (listener) listener->OnZoneBuildFinished(zone);
}

} // namespace Tamsel::Zones
