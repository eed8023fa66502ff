#pragma once

#include "Platform/Analytics/IAttributionCallbacks.h"
#include "Platform/Analytics/LocalAttributionService.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Analytics {

// Fake for tests: the local service's calls kept in memory, in order, without files; the test sets the id the
// service knows and raises its callbacks.
class RecordingAttributionService final : public LocalAttributionService {
public:
    RecordingAttributionService() : LocalAttributionService(std::make_unique<RecordedCalls>(), nullptr, {}) {}

    void SetAttributionId(std::string value) { LearnId(std::move(value)); }

    // Each false when Init has given no callbacks.
    bool RaiseConversionDataSuccess(const std::string& data) {
        return Raise([&](IAttributionCallbacks& c) { c.OnConversionDataSuccess(data); });
    }
    bool RaiseConversionDataFail(const std::string& error) {
        return Raise([&](IAttributionCallbacks& c) { c.OnConversionDataFail(error); });
    }
    bool RaiseAppOpenAttribution(const std::string& data) {
        return Raise([&](IAttributionCallbacks& c) { c.OnAppOpenAttribution(data); });
    }
    bool RaiseAppOpenAttributionFailure(const std::string& error) {
        return Raise([&](IAttributionCallbacks& c) { c.OnAppOpenAttributionFailure(error); });
    }

    const std::vector<ServiceCall>& Calls() const { return static_cast<const RecordedCalls&>(log()).calls; }
    void Clear() { static_cast<RecordedCalls&>(log()).calls.clear(); }

private:
    template <class F>
    bool Raise(F&& raise) {
        if (!callbacks()) return false;
        raise(*callbacks());
        return true;
    }
};

} // namespace Platform::Analytics
