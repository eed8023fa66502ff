#pragma once

#include "Core/Game/Base/Model/Game/ById.h"
#include "Modules/Prestige/Runtime/Primary/PrestigeRankStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Prestige {

// The rank rows, in the sheet's order.
class IPrestigeRankStaticModelProvider {
public:
    using Rows = Core::Game::Base::Model::ById<PrestigeRankStaticModel>;

    virtual ~IPrestigeRankStaticModelProvider() = default;
    virtual const Rows& GetAllPrestigeRankStaticModel() const = 0;
    // Null when there is no row of that id.
    virtual std::shared_ptr<PrestigeRankStaticModel> GetPrestigeRankStaticModel(const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Prestige
