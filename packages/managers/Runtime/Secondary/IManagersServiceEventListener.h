#pragma once

namespace Tamsel::Managers {

// Told after a manager is hired or fired.
class IManagersServiceEventListener {
public:
    virtual ~IManagersServiceEventListener() = default;
    virtual void OnManagerHired() = 0;
    virtual void OnManagerFired() = 0;
};

} // namespace Tamsel::Managers
