#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"

#include <utility>

namespace Tamsel::Brovan::Vip {

// The base keeps the model it is given, which is always the game's.
BrovanVipController::BrovanVipController(std::unique_ptr<BrovanVipModel> model,
                                         std::shared_ptr<Tamsel::Vip::IVipView> view)
    : VipController(model ? std::move(model) : std::make_unique<BrovanVipModel>(), std::move(view)),
      brovanModel(static_cast<const BrovanVipModel&>(Model())) {}

} // namespace Tamsel::Brovan::Vip
