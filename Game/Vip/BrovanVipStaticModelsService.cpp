/*
 * Answers the VIP package's lookups by id from the game's static model, handing on whatever GetVip
 * returns, unknown ids included.
 */
#include "Game/Vip/BrovanVipStaticModelsService.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Vip {

BrovanVipStaticModelsService::BrovanVipStaticModelsService(Platform::DI::DiContainer& container)
    : BrovanVipStaticModelsService(container.Resolve<BrovanGameStaticModel>()) {}

std::shared_ptr<const Tamsel::Vip::VipStaticModel> BrovanVipStaticModelsService::Find(const std::string& id) const {
    return staticModel.GetVip(id);
}

} // namespace Tamsel::Brovan::Game::Vip
