#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Vip {

// A VIP visitor's row of the game data.
struct VipStaticModel {
    virtual ~VipStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<VipStaticModel>& m) { m("id", &VipStaticModel::id); }
};

} // namespace Tamsel::Vip
