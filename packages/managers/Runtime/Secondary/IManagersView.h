#pragma once

#include <memory>
#include <vector>

namespace Tamsel::Managers {

class IManagerView;

// The scene's manager views, one per manager row. The views live until Dispose; whoever keeps one past it
// holds it weakly.
class IManagersView {
public:
    virtual ~IManagersView() = default;
    // Makes the views.
    virtual void Initialize() = 0;
    // Shows every view locked and lets them go.
    virtual void Dispose() = 0;
    virtual std::vector<std::shared_ptr<IManagerView>> GetManagerViews() const = 0;
};

} // namespace Tamsel::Managers
