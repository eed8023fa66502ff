#pragma once

#include "Core/Game/Base/Model/Static/GachaSpinStaticModel.h"
#include "Core/Game/Json/JsonMembers.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

namespace Tamsel::Brovan::Game {

// The game's lawyer spin: the framework's spin row and the game's own fields.
struct BrovanGachaSpinStaticModel : Core::Game::Base::Model::GachaSpinStaticModel {
    // The spin can be launched for free once its free time has come.
    bool freeLaunch = false;
    int visualIndex = 0;
    // Names the spin's texts, colours and sprites; the lawyers it draws are reported with it.
    Brovan::LawyerAttributes::eRarity rarity = Brovan::LawyerAttributes::eRarity::COMMON;

    static void Describe(Json::Members<BrovanGachaSpinStaticModel>& m) {
        m.Base<Core::Game::Base::Model::GachaSpinStaticModel>();
        m("free_launch", &BrovanGachaSpinStaticModel::freeLaunch);
        m("visual_index", &BrovanGachaSpinStaticModel::visualIndex);
        m("rarity", &BrovanGachaSpinStaticModel::rarity);
    }
};

} // namespace Tamsel::Brovan::Game
