#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Game::Tasks {

// The regional chat's set-up step; the game has no chat, so it completes at once.
class TaskInitRegionChat : public Core::Task {};

} // namespace Tamsel::Game::Tasks
