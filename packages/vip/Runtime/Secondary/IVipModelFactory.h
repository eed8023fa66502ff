#pragma once

#include "packages/vip/Runtime/Primary/VipModel.h"

#include <memory>

namespace Tamsel::Vip {

// The model of a new VIP of that row, with its delay; null when the row makes none.
class IVipModelFactory {
public:
    virtual ~IVipModelFactory() = default;
    virtual std::unique_ptr<VipModel> Create(const std::shared_ptr<const VipStaticModel>& vipStaticModel) = 0;
};

} // namespace Tamsel::Vip
