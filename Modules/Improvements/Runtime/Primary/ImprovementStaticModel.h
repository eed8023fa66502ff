#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Improvements/Runtime/Primary/eImprovementType.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Improvements {

// An improvement, a row of the game-data sheet "improvements": bought one level at a time up to its maximum,
// each level adding its factor to a named bonus.
struct ImprovementStaticModel {
    virtual ~ImprovementStaticModel() = default;

    std::string id;
    std::int32_t maxLevel = 0;
    // The money price of the first level and its growth per level.
    float initialPrice = 0.0f;
    float priceFactor = 0.0f;
    // The bonus id each level raises, and by how much.
    std::string statToImprove;
    float improveFactor = 0.0f;
    eImprovementType type = eImprovementType::GLOBAL;
    std::string iconName;
    // The texts are this key with "_NAME" and "_DESC", sheet "IMPROVEMENTS".
    std::string localizationKey;
    // For "BUILD_ZONE", the id of the zone to build.
    std::string extraData;

    static void Describe(Json::Members<ImprovementStaticModel>& m) {
        using M = ImprovementStaticModel;
        m("id", &M::id);
        m("max_level", &M::maxLevel);
        m("price_base", &M::initialPrice, Json::NotNegative);
        m("price_factor", &M::priceFactor);
        m("stat_to_improve", &M::statToImprove);
        m("improve_per_level", &M::improveFactor);
        m("type", &M::type);
        m("icon_name", &M::iconName);
        m("localization_key", &M::localizationKey);
        m("extra_data", &M::extraData);
    }
};

} // namespace Tamsel::Brovan::Improvements
