#pragma once

#include "packages/managers/Runtime/Secondary/IManagersView.h"

#include <memory>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Managers {

class ManagerView;

// The managers in the city: one view per manager row of the game data, in the data's order.
class ManagersView : public Tamsel::Managers::IManagersView {
public:
    explicit ManagersView(Platform::DI::DiContainer& container) : container(container) {}

    // The views anew, each over the people system (none without one).
    void Initialize() override;
    void Dispose() override;
    std::vector<std::shared_ptr<Tamsel::Managers::IManagerView>> GetManagerViews() const override;

    const std::vector<std::shared_ptr<ManagerView>>& Views() const { return views; }

private:
    Platform::DI::DiContainer& container;
    std::vector<std::shared_ptr<ManagerView>> views;
};

} // namespace Tamsel::Brovan::Game::Managers
