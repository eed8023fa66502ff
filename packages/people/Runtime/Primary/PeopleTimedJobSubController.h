#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobEventsListener.h"

#include <memory>

namespace Tamsel::TimedJobs {
class TimedJobController;
}

namespace Tamsel::People {

class PeopleController;

// A generic holder of one timed job for a person: the job's view follows the person and, once the job has
// finished, shows its end for a second before it goes back to its pool.
class PeopleTimedJobSubController : public TimedJobs::ITimedJobEventsListener {
public:
    static constexpr float FINISH_VIEW_SECONDS = 1.0f;

    explicit PeopleTimedJobSubController(PeopleController& person) : person(person) {}
    ~PeopleTimedJobSubController() override;
    PeopleTimedJobSubController(const PeopleTimedJobSubController&) = delete;
    PeopleTimedJobSubController& operator=(const PeopleTimedJobSubController&) = delete;

    const std::shared_ptr<TimedJobs::TimedJobController>& CurrentJob() const { return currentJob; }
    // A current job that has not finished.
    bool IsWorkingOnJob() const;

    // Holds the job, listens to it and starts it.
    void StartJob(std::shared_ptr<TimedJobs::TimedJobController> job);
    void FinishJob();
    void Tick(float deltaTime);
    // Lets go of the current job, which tells this holder nothing more.
    void DropJob();

    void OnJobStarted(TimedJobs::TimedJobController& job) override;
    void OnJobProgress(TimedJobs::TimedJobController& job) override;
    void OnJobFinished(TimedJobs::TimedJobController& job) override;

private:
    void PlaceViewAtPerson(TimedJobs::TimedJobController& job) const;

    PeopleController& person;
    std::shared_ptr<TimedJobs::TimedJobController> currentJob;
};

} // namespace Tamsel::People
