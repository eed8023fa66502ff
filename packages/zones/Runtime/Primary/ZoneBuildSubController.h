#pragma once

#include "packages/buildjob/Runtime/Primary/BuildJobController.h"
#include "packages/buildjob/Runtime/Primary/BuildJobSaveModel.h"
#include "packages/buildjob/Runtime/Secondary/IBuildJobListener.h"
#include "packages/zones/Runtime/Primary/ZoneSubController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel::Zones {

class IZoneBuildJobView;
class IZoneBuildJobViewsPool;
class IZoneSettings;
class IZonesEventsListenerProxy;

// The zone's construction: one build job per level under way, with its progress widget from the pool, and
// the level raised when the job ends. The listener hears a build start (also when one is restored from the
// save) and end.
class ZoneBuildSubController : public ZoneSubController, public BuildJob::IBuildJobListener {
public:
    // The listener may be null.
    ZoneBuildSubController(ZoneController& zone, const IZoneSettings& settings, IZoneBuildJobViewsPool& viewsPool,
                           IZonesEventsListenerProxy* listener);
    ~ZoneBuildSubController() override;

    void Initialize() {}
    void Dispose() { DespawnView(); }

    // Both: the level is below the row's maximum.
    bool CanLevelUp() const;
    bool IsUnderMaxLevel() const { return CanLevelUp(); }
    // A build job exists and is working.
    bool IsBuilding() const;
    // The job's progress while building, else 1.
    float Progress() const;
    // The job's remaining seconds while building, else 0.
    float RemainingTime() const;
    // The job's speed level, 0 without a job.
    std::int32_t SpeedLevel() const;
    BuildJob::BuildJobController* BuildJob() const { return buildJob.get(); }
    IZoneBuildJobView* View() const { return view; }

    // Starts building the next level, which takes the row's build duration of that level; without a positive
    // duration the zone levels up at once.
    void LevelUp();
    // The next level at once, without a job, an event or a check of the maximum (developer tools).
    void LevelUpInstantly();
    // Ends the build under way at once (the instant build, the game's load).
    void FinishBuildingProcess();
    void SpeedUp();
    void SpeedDown();
    void Tick(float deltaTime);
    // Resumes a saved build against the row's current duration of the next level: nothing for no record or
    // a record that had ended. The start is heard twice (a new build, then the restored one); a record whose
    // time built reaches the current duration ends the build at once.
    void Load(const std::optional<BuildJob::BuildJobSaveModel>& saveModel);
    std::optional<BuildJob::BuildJobSaveModel> Save() const;
    // Gives the widget back to the pool.
    void DespawnView();

private:
    // Keeps a job that ended while one of its calls is under way alive until the outermost call into a job
    // has returned: the job still writes its own fields after it reports its end.
    class JobCall;

    void OnBuildJobStarted() override;
    void OnBuildJobUpdated(float progress) override;
    void OnBuildJobSpeedChanged(std::int32_t speedLevel) override;
    void OnBuildJobFinished() override;

    const IZoneSettings& settings;
    IZoneBuildJobViewsPool& viewsPool;
    IZonesEventsListenerProxy* listener;
    std::unique_ptr<BuildJob::BuildJobController> buildJob;
    std::vector<std::unique_ptr<BuildJob::BuildJobController>> endedJobs;
    int jobCallDepth = 0;
    IZoneBuildJobView* view = nullptr;
};

} // namespace Tamsel::Zones
