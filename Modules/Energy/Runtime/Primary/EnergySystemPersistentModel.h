/*
 * Defines the plain record that carries the energy system's state to and from JSON. The system
 * fills and reads it whole, and Describe pairs each field with its key.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Energy/Runtime/Primary/TemporaryCapacityModel.h"
#include "Modules/Energy/Runtime/Primary/TemporaryGenerationBonusModel.h"

#include <cstdint>
#include <vector>

namespace Tamsel::Brovan::Energy {

// The energy, its countdown and its temporary bonuses; a new record is a new game's (no energy).
struct EnergySystemPersistentModel {
    // GeneratePersistentData and the tests fill these fields by position, so a change of order
    // must be made there too.
    std::int32_t currentEnergy = 0;
    std::int32_t extraMaxCapacity = 0;
    float timeLeftForGeneration = 0.0f;
    std::vector<TemporaryCapacityModel> temporaryCapacityModels;
    std::vector<TemporaryGenerationBonusModel> temporaryGenerationBonusModels;

    static void Describe(Json::Members<EnergySystemPersistentModel>& m) {
        // The keys are part of the save format: a renamed one no longer matches existing saves.
        m("currentEnergy", &EnergySystemPersistentModel::currentEnergy);
        m("extraMaxCapacity", &EnergySystemPersistentModel::extraMaxCapacity);
        m("timeLeftForGeneration", &EnergySystemPersistentModel::timeLeftForGeneration);
        m("temporaryCapacityModels", &EnergySystemPersistentModel::temporaryCapacityModels);
        m("temporaryGenerationBonusModels", &EnergySystemPersistentModel::temporaryGenerationBonusModels);
    }
};

} // namespace Tamsel::Brovan::Energy
