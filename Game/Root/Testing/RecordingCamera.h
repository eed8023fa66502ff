#pragma once

#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/Root/Testing/CallTrace.h"

namespace Tamsel::Brovan::Game::Testing {

using RecordingCamera = RecordedTicked<Camera::DefaultBrovanCameraService>;

} // namespace Tamsel::Brovan::Game::Testing
