/*
 * Keeps a list of subscribers, without owning them, that may change while an event is being
 * delivered.
 */
#include "Platform/Ads/RewardedVideoSubscribers.h"

#include <algorithm>

namespace Platform::Ads {

void RewardedVideoSubscribers::Add(IRewardedVideoEvents& events) {
    // Adding a subscriber twice keeps its first place and one call per event.
    if (std::find(entries.begin(), entries.end(), &events) == entries.end()) entries.push_back(&events);
}

void RewardedVideoSubscribers::Remove(IRewardedVideoEvents& events) { std::erase(entries, &events); }

void RewardedVideoSubscribers::Deliver(const std::function<void(IRewardedVideoEvents&)>& event) const {
    // The loop runs over a copy, so subscribers may add or remove during a call. One added then
    // waits for the next event; one removed is skipped by the check against the live list.
    const std::vector<IRewardedVideoEvents*> snapshot = entries;
    for (IRewardedVideoEvents* subscriber : snapshot)
        if (std::find(entries.begin(), entries.end(), subscriber) != entries.end()) event(*subscriber);
}

} // namespace Platform::Ads
