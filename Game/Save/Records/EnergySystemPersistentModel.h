#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <vector>

namespace Tamsel::Brovan::Game {

// The energy and its temporary bonuses. Stand-in until the energy issue gives the record its own fields: only what
// the save's rules read is here, and members a stored root holds beyond these are skipped when it is read.
struct EnergySystemPersistentModel {
    struct TemporaryBonus {
        static void Describe(Json::Members<TemporaryBonus>&) {}
    };

    std::vector<TemporaryBonus> temporaryCapacityModels;
    std::vector<TemporaryBonus> temporaryGenerationBonusModels;

    static void Describe(Json::Members<EnergySystemPersistentModel>& m) {
        m("temporaryCapacityModels", &EnergySystemPersistentModel::temporaryCapacityModels);
        m("temporaryGenerationBonusModels", &EnergySystemPersistentModel::temporaryGenerationBonusModels);
    }
};

} // namespace Tamsel::Brovan::Game
