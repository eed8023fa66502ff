#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Analytics {
class InstallAttributionSystem;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameDynamicModel;
}

namespace Tamsel::Game::Tasks {

// In the player's first session (the server's statistic "NUM_SESSIONS" absent or 0), starts the poll of the
// install attribution.
class TaskInstallAttribution : public Core::Task {
public:
    Analytics::InstallAttributionSystem* _installAttribution = nullptr;
    const Core::Game::Base::Model::IGameDynamicModel* _dynamicModel = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
