#pragma once

namespace Tamsel::Time {

// The day clock's real-time source.
class IServerTimeService {
public:
    virtual ~IServerTimeService() = default;

    // Unix seconds.
    virtual int ServerTimeStamp() const = 0;
};

} // namespace Tamsel::Time
