/*
 * Keeps improvement and tier rows in memory, so that tiers can be made without the game data. A
 * test adds rows through the two builder methods, and the code under test reads them back through
 * the service interface, with null for an absent id. Both sides share the same row objects, so a
 * change made through a returned reference shows in later lookups.
 */
#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementStaticModel.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementTierStaticModel.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementStaticModelsService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Improvements::Testing {

// Improvement and tier rows that a test writes.
struct ImprovementRows : IImprovementStaticModelsService {
    std::shared_ptr<const ImprovementStaticModel> FindImprovementStaticModel(const std::string& id) const override {
        auto found = improvements.find(id);
        return found == improvements.end() ? nullptr : found->second;
    }
    std::shared_ptr<const ImprovementTierStaticModel> FindImprovementTierStaticModel(
        const std::string& id) const override {
        auto found = tiers.find(id);
        return found == tiers.end() ? nullptr : found->second;
    }
    // Adding an id again puts a new row in its place; a reference returned earlier then stays
    // valid only while someone else still holds the old row.
    ImprovementStaticModel& Improvement(const std::string& id, std::int32_t maxLevel, float price = 100.0f,
                                        float priceFactor = 0.15f) {
        auto row = std::make_shared<ImprovementStaticModel>();
        row->id = id;
        row->maxLevel = maxLevel;
        row->initialPrice = price;
        row->priceFactor = priceFactor;
        improvements[id] = row;
        return *row;
    }
    // The improvement ids are stored unchecked, so a tier can name an improvement that has no row.
    ImprovementTierStaticModel& Tier(const std::string& id, std::vector<std::string> ids,
                                     std::vector<float> thresholds = {}, std::vector<std::int32_t> prizes = {},
                                     std::vector<std::string> resources = {}) {
        auto row = std::make_shared<ImprovementTierStaticModel>();
        row->id = id;
        row->improvements = std::move(ids);
        row->progressPrizes = std::move(thresholds);
        row->prize = std::move(prizes);
        row->prizeResource = std::move(resources);
        tiers[id] = row;
        return *row;
    }

    std::map<std::string, std::shared_ptr<ImprovementStaticModel>> improvements;
    std::map<std::string, std::shared_ptr<ImprovementTierStaticModel>> tiers;
};

} // namespace Tamsel::Brovan::Improvements::Testing
