#include "Platform/Jobs/ParallelFor.h"

#include "Platform/Engine/Log.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <exception>
#include <string>

namespace Platform::Jobs {
namespace {

// Items per batch: enough work per batch to outweigh handing it to a thread. A job of no more items runs on
// the calling thread, as waking the workers costs more than a thousand of the walk's units take.
constexpr int BatchSize = 1024;

} // namespace

void ParallelFor(int count, JobExecution execution, const std::function<void(int begin, int end)>& body) {
    if (count <= 0) return;
    if (execution == JobExecution::Serial || count <= BatchSize) {
        body(0, count);
        return;
    }
    try {
        tbb::parallel_for(tbb::blocked_range<int>(0, count, BatchSize),
                          [&body](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); });
    } catch (const std::exception& e) {
        Engine::Log::Exception(std::string("#Jobs# parallel job failed, running it serially: ") + e.what());
        body(0, count);
    }
}

} // namespace Platform::Jobs
