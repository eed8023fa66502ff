#pragma once

#include <string>

namespace Tamsel::Managers {

// One manager in the scene: shown while it is held.
class IManagerView {
public:
    virtual ~IManagerView() = default;
    virtual std::string GetId() const = 0;
    virtual void ShowUnlocked() = 0;
    virtual void ShowLocked() = 0;
};

} // namespace Tamsel::Managers
