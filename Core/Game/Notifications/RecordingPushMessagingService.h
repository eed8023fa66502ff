#pragma once

#include "Core/Game/Notifications/IPushMessagingService.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Tamsel::Notifications {

// FAKE for tests: counts the checks and keeps their callbacks until the test answers them, from whichever
// thread it likes.
class RecordingPushMessagingService final : public IPushMessagingService {
public:
    void CheckAndFixDependencies(CheckDone done) override {
        std::lock_guard lock(mutex);
        ++checks;
        pending.push_back(std::move(done));
    }

    // Answers every pending check; returns how many there were.
    int Answer(PushDependencyStatus status) {
        std::vector<CheckDone> answering;
        {
            std::lock_guard lock(mutex);
            answering.swap(pending);
        }
        for (auto& done : answering)
            if (done) done(status);
        return static_cast<int>(answering.size());
    }

    int CheckCount() const {
        std::lock_guard lock(mutex);
        return checks;
    }

private:
    mutable std::mutex mutex;
    std::vector<CheckDone> pending;
    int checks = 0;
};

} // namespace Tamsel::Notifications
