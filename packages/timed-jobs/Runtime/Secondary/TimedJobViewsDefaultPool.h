#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobViewsPool.h"
#include "packages/timed-jobs/Runtime/Secondary/TimedJobDefaultView.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tamsel::TimedJobs {

// Hands out views that show nothing, until the game's own pool is bound. It owns every view it made and hands
// a returned one out again before it makes another.
class TimedJobViewsDefaultPool : public ITimedJobViewsPool {
public:
    ITimedJobView* Spawn() override;
    void Despawn(ITimedJobView& view) override;

    std::size_t SpawnedCount() const { return made.size() - free.size(); }

private:
    std::vector<std::unique_ptr<TimedJobDefaultView>> made;
    std::vector<TimedJobDefaultView*> free;
};

} // namespace Tamsel::TimedJobs
