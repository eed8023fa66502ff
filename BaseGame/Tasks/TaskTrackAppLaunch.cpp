#include "BaseGame/Tasks/TaskTrackAppLaunch.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Game::Tasks {

void TaskTrackAppLaunch::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _analytics = container.TryResolve<Analytics::IAnalyticsProvider>();
    _gameData = container.TryResolve<Core::Game::Base::Model::IGameStaticModel>();
}

void TaskTrackAppLaunch::DoStart() {
    if (_analytics && _gameData)
        _analytics->SetUserId(_gameData->LocalUserId());
    else
        Platform::Engine::Log::Warning("#Tasks# " + ToString() + " has no analytics or game data: no launch report");
    Complete();
}

} // namespace Tamsel::Game::Tasks
