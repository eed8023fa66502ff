#pragma once

#include <string>

namespace Tamsel::Analytics {

// What the install-attribution service knows of this install.
class IAttributionInfo {
public:
    virtual ~IAttributionInfo() = default;
    // The service's id of this install; empty until the service has one.
    virtual std::string GetAttributionId() const = 0;
};

} // namespace Tamsel::Analytics
