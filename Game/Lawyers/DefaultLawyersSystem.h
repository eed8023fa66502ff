#pragma once

#include "Game/Lawyers/ILawyersSystem.h"

namespace Tamsel::Brovan::Game::Lawyers {

// Stand-in until the lawyers land: none is hired and no draft runs.
class DefaultLawyersSystem : public ILawyersSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Game::Lawyers
