#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/managers/Runtime/Primary/ManagerStaticModel.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A manager, a row of the game-data sheet "managers": the managers' row with the game's own fields.
struct BrovanManagerStaticModel : Tamsel::Managers::ManagerStaticModel {
    // "MALE" or "FEMALE": the "hired" label is the text "UI_HIRED_" + gender.
    std::string gender;
    // Fired when a season is reset.
    bool isSeasonal = false;

    static void Describe(Json::Members<BrovanManagerStaticModel>& m) {
        m.Base<Tamsel::Managers::ManagerStaticModel>();
        m("gender", &BrovanManagerStaticModel::gender);
        m("isSeasonal", &BrovanManagerStaticModel::isSeasonal);
    }
};

} // namespace Tamsel::Brovan::Game
