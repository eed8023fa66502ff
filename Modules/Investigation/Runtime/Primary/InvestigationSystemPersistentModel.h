#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationPersistentModel.h"

#include <vector>

namespace Tamsel::Brovan::Investigation {

// One record per investigation of the registry, in registry order, locked ones included.
struct InvestigationSystemPersistentModel {
    std::vector<InvestigationPersistentModel> investigations;

    static void Describe(Json::Members<InvestigationSystemPersistentModel>& m) {
        m("investigations", &InvestigationSystemPersistentModel::investigations);
    }
};

} // namespace Tamsel::Brovan::Investigation
