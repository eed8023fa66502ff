#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}

namespace Tamsel::Game::Tasks {

// The launch report: the analytics user id becomes the player's user id on this device ("lpid").
//
// STAND-IN: the least of the launch report; the attribution collector and the daily launch events come with
// the attribution issue.
class TaskTrackAppLaunch : public Core::Task {
public:
    Analytics::IAnalyticsProvider* _analytics = nullptr;
    const Core::Game::Base::Model::IGameStaticModel* _gameData = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
