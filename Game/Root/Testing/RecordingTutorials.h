#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/tutorial/Runtime/Primary/DefaultTutorialsService.h"

namespace Tamsel::Brovan::Game::Testing {

using RecordingTutorials = RecordedLifeCycle<Tamsel::Tutorial::DefaultTutorialsService>;

} // namespace Tamsel::Brovan::Game::Testing
