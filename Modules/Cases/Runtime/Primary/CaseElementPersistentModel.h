#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"

#include <string>

namespace Tamsel::Brovan::Cases {

// A clue's saved state; its trial marks and evidence are not saved.
struct CaseElementPersistentModel {
    std::string staticId;
    bool revealed = true;
    bool investigated = false;
    eTRIAL_PHASE phase = eTRIAL_PHASE::FIRST;

    static void Describe(Json::Members<CaseElementPersistentModel>& m) {
        m("staticId", &CaseElementPersistentModel::staticId);
        m("revealed", &CaseElementPersistentModel::revealed);
        m("investigated", &CaseElementPersistentModel::investigated);
        m("phase", &CaseElementPersistentModel::phase);
    }
};

} // namespace Tamsel::Brovan::Cases
