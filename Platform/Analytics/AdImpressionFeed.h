#pragma once

#include "Platform/Analytics/IAdImpressionFeed.h"

#include <memory>
#include <vector>

namespace Platform::Analytics {

// The feed that the ad-mediation service publishes its impressions to: each impression goes to every listener
// in the order they subscribed; a listener removed while one is delivered is not called again, one added then
// hears the next impression. Main thread only.
class AdImpressionFeed final : public IAdImpressionFeed {
public:
    int Subscribe(Listener listener) override;
    void Unsubscribe(int id) override;

    void Publish(const AdImpression& impression);
    std::size_t ListenerCount() const;

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    int nextId = 1;
};

} // namespace Platform::Analytics
