/*
 * Reuses the view returned last before making another; views stay in the owning list, so a pointer
 * remains valid for the pool's life.
 */
#include "packages/timed-jobs/Runtime/Secondary/TimedJobViewsDefaultPool.h"

#include <algorithm>

namespace Tamsel::TimedJobs {

ITimedJobView* TimedJobViewsDefaultPool::Spawn() {
    if (!free.empty()) {
        TimedJobDefaultView* view = free.back();
        free.pop_back();
        return view;
    }
    made.push_back(std::make_unique<TimedJobDefaultView>());
    return made.back().get();
}

void TimedJobViewsDefaultPool::Despawn(ITimedJobView& view) {
    auto ours = std::find_if(made.begin(), made.end(), [&view](const auto& own) { return own.get() == &view; });
    if (ours == made.end()) return;
    // Listed twice, one view would be handed to two jobs.
    if (std::find(free.begin(), free.end(), ours->get()) == free.end()) free.push_back(ours->get());
}

} // namespace Tamsel::TimedJobs
