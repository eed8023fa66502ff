#pragma once

#include "Core/Game/Base/Model/Static/GachaSpinStaticModel.h"
#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The game's lawyer spin: the framework's spin row and the game's own fields (its rarity comes with the
// lawyers' rarities).
struct BrovanGachaSpinStaticModel : Core::Game::Base::Model::GachaSpinStaticModel {
    // The spin can be launched for free once its free time has come.
    bool freeLaunch = false;
    int visualIndex = 0;

    static void Describe(Json::Members<BrovanGachaSpinStaticModel>& m) {
        m.Base<Core::Game::Base::Model::GachaSpinStaticModel>();
        m("free_launch", &BrovanGachaSpinStaticModel::freeLaunch);
        m("visual_index", &BrovanGachaSpinStaticModel::visualIndex);
    }
};

} // namespace Tamsel::Brovan::Game
