#pragma once

#include <string>

namespace Tamsel::Select {

// Taps on scene objects, handed to the select listener.
class ISelectService {
public:
    virtual ~ISelectService() = default;
    // The current lock name; empty for none.
    virtual const std::string& ObjectNameFilter() const = 0;
    // Clears the lock and starts listening to taps.
    virtual void Initialize() = 0;
    // Stops listening.
    virtual void Dispose() = 0;
    // From now on only a tap on a scene object named exactly `objectName` is reported (an empty name: any).
    virtual void Lock(const std::string& objectName) = 0;
    virtual void Unlock() = 0;
};

} // namespace Tamsel::Select
