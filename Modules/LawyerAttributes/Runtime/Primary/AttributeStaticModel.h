#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eAttributeType.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::LawyerAttributes {

// A lawyer attribute, a row of the game-data sheet "attributes"; its id is also the text key of its title.
struct AttributeStaticModel {
    virtual ~AttributeStaticModel() = default;

    std::string id;
    eRarity rarity = eRarity::COMMON;
    // The sprite of the attribute's icon.
    std::string Icon;
    float baseValue = 0.0f;
    // The weight of the prestige rank's attribute multiplier in the value.
    float multiplier = 0.0f;
    // The bonus id the value adds to.
    std::string statToImprove;
    // The row's weight in the draw.
    std::int32_t weight = 0;
    // The upper bound of the value.
    std::int32_t max = 0;
    eAttributeType attributeType = eAttributeType::GLOBAL;
    // A zone that must be built before the row can be drawn; empty when it always can.
    std::string zoneRequired;
    // Whether a higher value is the better one.
    bool betterHighest = false;

    static void Describe(Json::Members<AttributeStaticModel>& m) {
        m("id", &AttributeStaticModel::id);
        m("rarity", &AttributeStaticModel::rarity);
        m("icon", &AttributeStaticModel::Icon);
        m("base_value", &AttributeStaticModel::baseValue);
        m("multiplier", &AttributeStaticModel::multiplier);
        m("stat_to_improve", &AttributeStaticModel::statToImprove);
        m("weight", &AttributeStaticModel::weight);
        m("max", &AttributeStaticModel::max);
        m("attribute_type", &AttributeStaticModel::attributeType);
        m("zone_required", &AttributeStaticModel::zoneRequired);
        m("better_the_highest", &AttributeStaticModel::betterHighest);
    }
};

} // namespace Tamsel::Brovan::LawyerAttributes
