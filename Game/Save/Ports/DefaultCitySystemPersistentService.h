#pragma once

#include "Game/Save/Ports/ICitySystemPersistentService.h"

namespace Tamsel::Brovan::Game {

// Stand-in until the city lands: keeps the level it was given (1 before that) and "loads" it at once.
class DefaultCitySystemPersistentService : public ICitySystemPersistentService {
public:
    int GeneratePersistentData() override { return level; }
    Platform::Async::Task<> LoadPersistentData(int cityLevel) override {
        level = cityLevel;
        return Platform::Async::Task<>::Completed();
    }

private:
    int level = 1;
};

} // namespace Tamsel::Brovan::Game
