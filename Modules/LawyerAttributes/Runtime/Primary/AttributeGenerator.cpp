/*
 * Keeps the attribute rows in one pool per rarity and draws from them by weight. Initialize fills
 * the pools and must run before the draws; after Dispose they are gone and draws find nothing.
 * GetRandomAttribute reads the shared pools, while GetAttributes works on filtered copies that it
 * may empty.
 */
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeGenerator.h"

#include "Modules/LawyerAttributes/Runtime/Primary/GameRandom.h"
#include "Modules/LawyerAttributes/Runtime/Primary/WeightedDraw.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeUnlockedProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::LawyerAttributes {

// Holds references to what it resolves, so those objects must outlive the generator.
AttributeGenerator::AttributeGenerator(Platform::DI::DiContainer& container)
    : AttributeGenerator(container.Resolve<IAttributeStaticModelProvider>(),
                         container.Resolve<IAttributeUnlockedProvider>(), GameRandom(container)) {}

void AttributeGenerator::Initialize() {
    // Without this a second Initialize would list each row twice.
    rarityList.clear();
    // Indexing creates an empty pool per rarity, so the lookup below fails only for values outside
    // AllRarities.
    for (eRarity rarity : AllRarities) rarityList[rarity];
    for (const auto& [id, row] : rows.GetAllAttributes()) {
        if (!row) continue;
        // A row of a rarity that names no member belongs to no pool.
        auto pool = rarityList.find(row->rarity);
        if (pool != rarityList.end()) pool->second.push_back(row);
    }
}

void AttributeGenerator::Dispose() { rarityList.clear(); }

std::shared_ptr<AttributeStaticModel> AttributeGenerator::GetRandomAttribute(eRarity rarity) {
    auto pool = rarityList.find(rarity);
    if (pool == rarityList.end()) return nullptr;
    // Passes the shared pool itself, so nothing may be removed: the row would be lost to later
    // draws.
    return GetRandomAttributeFromList(pool->second, false);
}

std::vector<std::shared_ptr<AttributeStaticModel>> AttributeGenerator::GetAttributes(
    const std::vector<std::int32_t>& quantities, const std::vector<eRarity>& rarities) {
    // Copies, so removing drawn rows leaves rarityList whole for the next call. The unlocked check
    // runs afresh on each call.
    std::map<eRarity, Pool> pools;
    for (eRarity rarity : rarities)
        if (!pools.contains(rarity)) pools.emplace(rarity, GetUnlockedAttributesOfRarity(rarity));

    std::vector<std::shared_ptr<AttributeStaticModel>> result;
    // Stops at the shorter list; an entry without a partner is ignored.
    for (std::size_t i = 0; i < quantities.size() && i < rarities.size(); ++i) {
        Pool& pool = pools[rarities[i]];
        for (std::int32_t n = 0; n < quantities[i]; ++n) {
            auto row = GetRandomAttributeFromList(pool, true);
            // Ends this entry only; the next rarity is still drawn.
            if (!row) break;
            result.push_back(std::move(row));
        }
    }
    return result;
}

AttributeGenerator::Pool AttributeGenerator::GetUnlockedAttributesOfRarity(eRarity rarity) const {
    Pool result;
    auto pool = rarityList.find(rarity);
    if (pool == rarityList.end()) return result;
    for (const auto& row : pool->second)
        if (unlocked.IsUnlocked(*row)) result.push_back(row);
    return result;
}

std::shared_ptr<AttributeStaticModel> AttributeGenerator::GetRandomAttributeFromList(Pool& attributeList,
                                                                                     bool removeFromList) {
    const auto index = DrawWeightedIndex(attributeList, random);
    if (!index) return nullptr;
    // Taken before the erase, which destroys the pool's own pointer and shifts the later rows.
    auto row = attributeList[*index];
    if (removeFromList) attributeList.erase(attributeList.begin() + static_cast<std::ptrdiff_t>(*index));
    return row;
}

} // namespace Tamsel::Brovan::LawyerAttributes
