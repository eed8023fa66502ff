#pragma once

namespace Tamsel::Select {

// Taps on scene objects, handed to the select listener.
class ISelectService {
public:
    virtual ~ISelectService() = default;
    // Subscribes to the tap events.
    virtual void Initialize() = 0;
    // Unsubscribes from them.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Select
