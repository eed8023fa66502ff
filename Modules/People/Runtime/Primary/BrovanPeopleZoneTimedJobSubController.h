#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"

#include <memory>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Fsm {
class IFsm;
}
namespace Tamsel::TimedJobs {
class ITimedJobsSystem;
class TimedJobController;
} // namespace Tamsel::TimedJobs

namespace Tamsel::Brovan::People {

class BrovanPeopleController;
class IBrovanPeopleView;

// Listens to the zone job a person's actions start: the job's view follows the person, the machine hears
// "JOB_STARTED" and "JOB_FINISHED" (unless muted). The job is held weakly, found by its id in the timed jobs
// registry, so a job the registry has let go of is seen as gone rather than touched.
class BrovanPeopleZoneTimedJobSubController : public Tamsel::TimedJobs::ITimedJobEventsListener {
public:
    static constexpr std::string_view JOB_STARTED = "JOB_STARTED";
    static constexpr std::string_view JOB_FINISHED = "JOB_FINISHED";
    static constexpr float FINISH_VIEW_SECONDS = 1.0f;

    explicit BrovanPeopleZoneTimedJobSubController(BrovanPeopleController& person) : person(person) {}
    ~BrovanPeopleZoneTimedJobSubController() override;
    BrovanPeopleZoneTimedJobSubController(const BrovanPeopleZoneTimedJobSubController&) = delete;
    BrovanPeopleZoneTimedJobSubController& operator=(const BrovanPeopleZoneTimedJobSubController&) = delete;
    void Inject(Platform::DI::DiContainer& container);
    void SetTimedJobsSystem(Tamsel::TimedJobs::ITimedJobsSystem* value) { timedJobsSystem = value; }

    // Also turns the events on.
    void Initialize(Tamsel::Fsm::IFsm* peopleFsm, IBrovanPeopleView* view);
    std::shared_ptr<Tamsel::TimedJobs::TimedJobController> CurrentJob() const { return currentJob.lock(); }
    bool ShouldSendEvents() const { return shouldSendEvents; }

    void OnJobStarted(Tamsel::TimedJobs::TimedJobController& job) override;
    void OnJobProgress(Tamsel::TimedJobs::TimedJobController& job) override;
    void OnJobFinished(Tamsel::TimedJobs::TimedJobController& job) override;
    // Finishes the held job with the events muted.
    void CancelCurrentJob();
    // Finishes the held job (the machine hears of it) and lets go of it.
    void Dispose();
    // Lets go of the job without finishing it and stops listening (the jobs are going).
    void Release();

private:
    void PlaceViewAtPerson(Tamsel::TimedJobs::TimedJobController& job) const;
    void Send(std::string_view eventName) const;

    BrovanPeopleController& person;
    Tamsel::TimedJobs::ITimedJobsSystem* timedJobsSystem = nullptr;
    Tamsel::Fsm::IFsm* fsm = nullptr;
    IBrovanPeopleView* peopleView = nullptr;
    bool shouldSendEvents = true;
    std::weak_ptr<Tamsel::TimedJobs::TimedJobController> currentJob;
};

} // namespace Tamsel::Brovan::People
