#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Game::Tasks {

// The ad mediation's integration check; completes at once.
class TaskTestMediationIntegration : public Core::Task {};

} // namespace Tamsel::Game::Tasks
