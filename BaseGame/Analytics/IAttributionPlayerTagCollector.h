#pragma once

#include <string>

namespace Tamsel::Analytics {

// The player tags of the attribution service's custom data.
class IAttributionPlayerTagCollector {
public:
    virtual ~IAttributionPlayerTagCollector() = default;
    virtual std::string GetPlayerTag1() const = 0;
    virtual std::string GetPlayerTag2() const = 0;
    virtual std::string GetPlayerTag3() const = 0;
    virtual std::string GetPlayerTag4() const = 0;
};

} // namespace Tamsel::Analytics
