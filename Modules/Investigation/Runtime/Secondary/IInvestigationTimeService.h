#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Investigation {

class IInvestigationTimeService {
public:
    virtual ~IInvestigationTimeService() = default;
    // The server time in Unix seconds.
    virtual std::int64_t CurrentTimestamp() const = 0;
};

} // namespace Tamsel::Brovan::Investigation
