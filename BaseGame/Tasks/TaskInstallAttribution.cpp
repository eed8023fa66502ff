/*
 * Decides from the session count in the dynamic model whether the install-attribution system is
 * started, then completes without waiting for it.
 */
#include "BaseGame/Tasks/TaskInstallAttribution.h"

#include "BaseGame/Analytics/InstallAttributionSystem.h"
#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskInstallAttribution::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _installAttribution = container.TryResolve<Analytics::InstallAttributionSystem>();
    _dynamicModel = container.TryResolve<Core::Game::Base::Model::IGameDynamicModel>();
}

void TaskInstallAttribution::DoStart() {
    const auto sessions = _dynamicModel ? _dynamicModel->GetStatistic("NUM_SESSIONS") : nullptr;
    // A missing model or statistic counts as the first session, just like the value 0; from 1 on
    // the system is not started, and its absence is not logged either.
    if (!sessions || sessions->GetIntValue() == 0) {
        if (_installAttribution)
            _installAttribution->Initialize();
        else
            Platform::Engine::Log::Error("#Tasks# " + ToString() + " has no install-attribution system to start");
    }
    Complete();
}

} // namespace Tamsel::Game::Tasks
