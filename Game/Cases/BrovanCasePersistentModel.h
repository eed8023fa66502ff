#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Game/Cases/Ports/CaseClientPersistentModel.h"
#include "Modules/Cases/Runtime/Primary/CasePersistentModel.h"

namespace Tamsel::Brovan::Game::Cases {

// A game case's save record: the case and its client. The meeting room keeps it as its assigned case.
struct BrovanCasePersistentModel {
    Brovan::Cases::CasePersistentModel caseData;
    CaseClientPersistentModel peopleData;

    static void Describe(Json::Members<BrovanCasePersistentModel>& m) {
        m("caseData", &BrovanCasePersistentModel::caseData);
        m("peopleData", &BrovanCasePersistentModel::peopleData);
    }
};

} // namespace Tamsel::Brovan::Game::Cases
