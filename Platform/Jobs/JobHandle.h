#pragma once

namespace Platform::Jobs {

// The handle of a scheduled job. Our jobs are run and joined inside the call that schedules them, so that
// no other code ever sees their writes in progress: every handle is complete, and Complete has nothing left
// to wait for. Callers still complete it where the job would have to be finished, so that the place stays
// marked should jobs ever run across frames.
class JobHandle {
public:
    bool IsCompleted() const { return true; }
    void Complete() const {}
};

} // namespace Platform::Jobs
