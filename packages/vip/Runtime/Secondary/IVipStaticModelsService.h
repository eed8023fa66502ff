#pragma once

#include "packages/vip/Runtime/Primary/VipStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Vip {

// The VIP rows of the game data.
class IVipStaticModelsService {
public:
    virtual ~IVipStaticModelsService() = default;
    // Null when there is no row of that id.
    virtual std::shared_ptr<const VipStaticModel> Find(const std::string& id) const = 0;
};

} // namespace Tamsel::Vip
