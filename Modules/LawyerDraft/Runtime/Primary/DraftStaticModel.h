#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::LawyerDraft {

// A lawyer draft, a row of the game-data sheet "drafts": its id is a prefix, "_" and a number from 1 (DRAFT_2);
// a lawyer made from it gets quantity[i] attributes of rarity[i].
struct DraftStaticModel {
    virtual ~DraftStaticModel() = default;

    std::string id;
    std::int32_t weight = 0;
    std::vector<std::int32_t> quantity;
    std::vector<LawyerAttributes::eRarity> rarity;

    static void Describe(Json::Members<DraftStaticModel>& m) {
        m("id", &DraftStaticModel::id);
        m("weight", &DraftStaticModel::weight);
        m("quantity", &DraftStaticModel::quantity);
        m("rarity", &DraftStaticModel::rarity);
    }
};

} // namespace Tamsel::Brovan::LawyerDraft
