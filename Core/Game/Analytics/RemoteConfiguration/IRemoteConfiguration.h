#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tamsel::Analytics {

// The product-analytics service's remote configuration: values by key that the service delivers some time
// after start and may update later, and the A/B test the player was put in. Stands in for that part of the
// analytics service until the service's own port exists. The updated event is raised on the main thread.
class IRemoteConfiguration {
public:
    using Listener = std::function<void()>;

    virtual ~IRemoteConfiguration() = default;

    // Called each time the service reports an updated configuration. Returns an id for RemoveUpdatedListener.
    virtual int AddUpdatedListener(Listener listener) = 0;
    virtual void RemoveUpdatedListener(int id) = 0;

    // The key's value as text; the default when the configuration has no such key.
    virtual std::string GetValue(std::string_view key, std::string_view defaultValue) const = 0;
    // The A/B test and the variant the service put the player in; empty when none.
    virtual std::string TestId() const = 0;
    virtual std::string VariantId() const = 0;
    // The whole configuration as text, for logs.
    virtual std::string ContentAsText() const = 0;
};

} // namespace Tamsel::Analytics
