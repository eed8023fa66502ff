#pragma once

#include "Platform/Analytics/ServiceCall.h"

#include <vector>

namespace Platform::Analytics {

// Where a service's calls go.
class CallLog {
public:
    virtual ~CallLog() = default;
    virtual void Write(const ServiceCall& call) = 0;
};

// Keeps the calls in memory, in order: the log of the recording fakes.
class RecordedCalls final : public CallLog {
public:
    void Write(const ServiceCall& call) override { calls.push_back(call); }

    std::vector<ServiceCall> calls;
};

} // namespace Platform::Analytics
