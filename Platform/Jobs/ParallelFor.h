#pragma once

#include "Platform/Jobs/JobExecution.h"

#include <functional>

namespace Platform::Jobs {

// Runs body(begin, end) over batches that together cover [0, count) exactly once, and returns when every
// batch has run. In parallel the batches go to the worker threads (the calling thread helps); the body must
// then touch nothing that another batch touches. Should the thread library fail, the work is done again
// serially (a job must be safe to run twice over the same items).
void ParallelFor(int count, JobExecution execution, const std::function<void(int begin, int end)>& body);

} // namespace Platform::Jobs
