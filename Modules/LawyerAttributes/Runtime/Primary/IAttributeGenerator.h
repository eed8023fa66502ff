#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeStaticModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::LawyerAttributes {

// Draws attribute rows by rarity and weight.
class IAttributeGenerator {
public:
    virtual ~IAttributeGenerator() = default;
    // Groups the rows by rarity; done once the game data is loaded.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A row of the rarity by weight, locked rows included; null when none weighs.
    virtual std::shared_ptr<AttributeStaticModel> GetRandomAttribute(eRarity rarity) = 0;
    // quantities[i] unlocked rows of rarities[i], drawn without putting back, so no row comes twice.
    virtual std::vector<std::shared_ptr<AttributeStaticModel>> GetAttributes(
        const std::vector<std::int32_t>& quantities, const std::vector<eRarity>& rarities) = 0;
};

} // namespace Tamsel::Brovan::LawyerAttributes
