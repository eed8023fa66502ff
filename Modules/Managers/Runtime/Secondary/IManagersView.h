#pragma once

namespace Tamsel::Brovan::Managers {

// The scene's manager views.
class IManagersView {
public:
    virtual ~IManagersView() = default;
    // Creates the manager views.
    virtual void Initialize() = 0;
    // Shows them locked.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Managers
