#pragma once

#include <functional>
#include <vector>

namespace Platform::Ads {

class IRewardedVideoEvents;

// The subscribers of a mediation service's rewarded-video events: an event goes to each in the order they
// subscribed; one that unsubscribes during a delivery is not called again, one that subscribes then hears the
// next event. Subscribing twice keeps one entry.
class RewardedVideoSubscribers {
public:
    void Add(IRewardedVideoEvents& events);
    void Remove(IRewardedVideoEvents& events);
    void Deliver(const std::function<void(IRewardedVideoEvents&)>& event) const;
    std::size_t Count() const { return entries.size(); }

private:
    std::vector<IRewardedVideoEvents*> entries;
};

} // namespace Platform::Ads
