#pragma once

#include <memory>

namespace Tamsel::Vip {

class IVipView;
class VipController;
struct VipModel;

// The controller of a new VIP over its model and figure (which may be null), its collaborators given; null
// when the model makes none.
class IVipControllerFactory {
public:
    virtual ~IVipControllerFactory() = default;
    virtual std::shared_ptr<VipController> Create(std::unique_ptr<VipModel> vipModel,
                                                  std::shared_ptr<IVipView> vipView) = 0;
};

} // namespace Tamsel::Vip
