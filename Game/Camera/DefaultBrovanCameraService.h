#pragma once

#include "Game/Camera/IBrovanCameraService.h"

namespace Tamsel::Brovan::Game::Camera {

// Stand-in until the camera service lands: the camera stays where it is.
class DefaultBrovanCameraService : public IBrovanCameraService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Game::Camera
