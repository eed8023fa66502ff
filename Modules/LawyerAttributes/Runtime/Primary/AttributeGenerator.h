#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/IAttributeGenerator.h"

#include <map>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::LawyerAttributes {

class IAttributeStaticModelProvider;
class IAttributeUnlockedProvider;

class AttributeGenerator : public IAttributeGenerator {
public:
    using Pool = std::vector<std::shared_ptr<AttributeStaticModel>>;

    AttributeGenerator(const IAttributeStaticModelProvider& rows, const IAttributeUnlockedProvider& unlocked,
                       Platform::Engine::Random& random)
        : rows(rows), unlocked(unlocked), random(random) {}
    explicit AttributeGenerator(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<AttributeStaticModel> GetRandomAttribute(eRarity rarity) override;
    // A pool that runs out before its quantity is reached gives fewer rows, never an empty one; two entries
    // of one rarity draw from the same pool.
    std::vector<std::shared_ptr<AttributeStaticModel>> GetAttributes(const std::vector<std::int32_t>& quantities,
                                                                     const std::vector<eRarity>& rarities) override;

    // The unlocked rows of the rarity, in the sheet's order.
    Pool GetUnlockedAttributesOfRarity(eRarity rarity) const;

private:
    std::shared_ptr<AttributeStaticModel> GetRandomAttributeFromList(Pool& attributeList, bool removeFromList);

    const IAttributeStaticModelProvider& rows;
    const IAttributeUnlockedProvider& unlocked;
    Platform::Engine::Random& random;
    std::map<eRarity, Pool> rarityList;
};

} // namespace Tamsel::Brovan::LawyerAttributes
