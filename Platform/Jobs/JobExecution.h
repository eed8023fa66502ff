#pragma once

namespace Platform::Jobs {

// How a job runs its work items: spread over the worker threads, or one after another on the calling thread
// (for tests that compare the two, and for machines where threads are not wanted).
enum class JobExecution { Parallel, Serial };

} // namespace Platform::Jobs
