#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Cases {

// A clue, a row of the game-data sheet "clues".
struct CaseElementStaticModel {
    virtual ~CaseElementStaticModel() = default;

    std::string Id;
    std::string Name;
    std::string ClueIcon;
    // A dialog script under "Brovan/Dialogs/" played when the clue is investigated; "-" or empty: none.
    std::string dialogue;

    static void Describe(Json::Members<CaseElementStaticModel>& m) {
        m("id", &CaseElementStaticModel::Id);
        m("name", &CaseElementStaticModel::Name);
        m("clue_icon", &CaseElementStaticModel::ClueIcon);
        m("dialog", &CaseElementStaticModel::dialogue);
    }
};

} // namespace Tamsel::Brovan::Cases
