#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An incremental sale record of the "incrementalSales" map; its other fields come with the systems that read them.
struct IncrementalSaleDynamicModel {
    virtual ~IncrementalSaleDynamicModel() = default;

    std::string id;

    static void Describe(Json::Members<IncrementalSaleDynamicModel>& m) { m("id", &IncrementalSaleDynamicModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
