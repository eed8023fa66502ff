#pragma once

#include "Platform/Analytics/AdImpression.h"

#include <functional>

namespace Platform::Analytics {

// The ad-mediation service's impressions, for the services that subscribe to them (the product analytics).
class IAdImpressionFeed {
public:
    using Listener = std::function<void(const AdImpression&)>;

    virtual ~IAdImpressionFeed() = default;
    // Returns an id for Unsubscribe.
    virtual int Subscribe(Listener listener) = 0;
    virtual void Unsubscribe(int id) = 0;
};

} // namespace Platform::Analytics
