#pragma once

#include "packages/away/Runtime/Secondary/IAwayTimeService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game::Away {

// The time away began when the game was last saved: the save root's timestamp (0 for a game never saved,
// and when the save service holds no root).
class BrovanAwayTimeService : public Tamsel::Away::IAwayTimeService {
public:
    explicit BrovanAwayTimeService(const Save::ISaveService& saveService) : saveService(saveService) {}
    explicit BrovanAwayTimeService(Platform::DI::DiContainer& container);

    std::int32_t CalculateTimeAwayStartTime() const override;

private:
    const Save::ISaveService& saveService;
};

} // namespace Tamsel::Brovan::Game::Away
