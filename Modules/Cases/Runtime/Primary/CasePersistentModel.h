/*
 * Defines the data that passes between a case's model and its JSON save. The save controller fills
 * it and the load controller reads it back, while Describe ties each member to its JSON name. A
 * new member needs a line in Describe and a copy in both controllers to survive a save and load.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Modules/Cases/Runtime/Primary/CaseElementPersistentModel.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases {

// A case's save record.
struct CasePersistentModel {
    // The load controller doesn't read this, so the model must already be made for the same case.
    std::string staticId;
    std::string caseImage;
    std::string caseIcon;
    double experience = 0.0;
    double prize = 0.0;
    bool completed = false;
    eTRIAL_PHASE phase = eTRIAL_PHASE::FIRST;
    // Field name to clue id.
    Json::OrderedMap<std::string, std::string> fields;
    // The lawyer's clues in order.
    std::vector<CaseElementPersistentModel> allCaseElement;
    // The prosecutor's clues that are the lawyer's too, by id; the others whole.
    std::vector<std::string> prosecutorElements;
    std::vector<CaseElementPersistentModel> extraProsecutorElements;

    // The quoted names are the saved format: a C++ member can be renamed freely, but a changed
    // string no longer matches existing records.
    static void Describe(Json::Members<CasePersistentModel>& m) {
        m("staticId", &CasePersistentModel::staticId);
        m("caseImage", &CasePersistentModel::caseImage);
        m("caseIcon", &CasePersistentModel::caseIcon);
        m("experience", &CasePersistentModel::experience);
        m("prize", &CasePersistentModel::prize);
        m("completed", &CasePersistentModel::completed);
        m("phase", &CasePersistentModel::phase);
        m("fields", &CasePersistentModel::fields, Json::Replace);
        m("allCaseElement", &CasePersistentModel::allCaseElement);
        m("prosecutorElements", &CasePersistentModel::prosecutorElements);
        m("extraProsecutorElements", &CasePersistentModel::extraProsecutorElements);
    }
};

} // namespace Tamsel::Brovan::Cases
