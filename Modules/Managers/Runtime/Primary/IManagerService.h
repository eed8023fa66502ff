#pragma once

#include <string>

namespace Tamsel::Brovan::Managers {

class IManagersView;

// The hired managers and their views in the scene.
class IManagerService {
public:
    virtual ~IManagerService() = default;
    // Creates empty lists of hired managers and views.
    virtual void Initialize() = 0;
    // Registers the scene's manager views and shows each as unlocked or locked.
    virtual void InitializeScene(IManagersView& managersView) = 0;
    // Shows every view locked and clears them.
    virtual void Dispose() = 0;
    // How many hired managers have a row of that type.
    virtual int GetUnlockedManagerCountByType(const std::string& type) const = 0;
};

} // namespace Tamsel::Brovan::Managers
