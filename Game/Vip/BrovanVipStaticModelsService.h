/*
 * Adapts the game's static model to the lookup interface of the VIP package, keeping no rows of
 * its own.
 */
#pragma once

#include "packages/vip/Runtime/Secondary/IVipStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Vip {

// The VIP rows of the game data (sheet "vips").
class BrovanVipStaticModelsService : public Tamsel::Vip::IVipStaticModelsService {
public:
    explicit BrovanVipStaticModelsService(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit BrovanVipStaticModelsService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Tamsel::Vip::VipStaticModel> Find(const std::string& id) const override;

private:
    // Not owned: the model must outlive this service. Both constructors bind it once and it cannot
    // be changed later.
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Vip
