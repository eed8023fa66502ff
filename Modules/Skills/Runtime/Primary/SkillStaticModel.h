#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Skills {

// A lawyer skill, a row of the game-data sheet "premiumResearches". The per-level arrays hold one value per
// level; `duration` is seconds for a TIME skill, charges for a CHARGES skill and an amount for some INSTANT ones.
struct SkillStaticModel {
    virtual ~SkillStaticModel() = default;

    std::string id;
    // INSTANT, CHARGES or TIME.
    std::string controllerType;
    // An eSkillType member name.
    std::string type;
    std::int32_t maxLevel = 0;
    // Only the first list is read: the tokens each level needs.
    std::vector<std::vector<double>> prices;
    std::vector<float> cooldown;
    std::vector<float> duration;
    std::vector<float> activationCost;
    // By type: a procedure type, a document id or a draft row id.
    std::string procedureAffected;
    // The zone types whose menus offer the skill.
    std::vector<std::string> showZoneTypes;
    // The strength of the effect (a multiplier or an amount).
    float value = 0.0f;
    std::string localizationKey;
    std::string iconName;
    std::string prizeIconName;

    static void Describe(Json::Members<SkillStaticModel>& m) {
        m("id", &SkillStaticModel::id);
        m("controller_type", &SkillStaticModel::controllerType);
        m("type", &SkillStaticModel::type);
        m("max_level", &SkillStaticModel::maxLevel);
        m("prices", &SkillStaticModel::prices);
        m("cooldown", &SkillStaticModel::cooldown);
        m("duration", &SkillStaticModel::duration);
        m("activation_cost", &SkillStaticModel::activationCost, Json::NotNegative);
        m("procedure_affected", &SkillStaticModel::procedureAffected);
        m("show_zone_types", &SkillStaticModel::showZoneTypes);
        m("value", &SkillStaticModel::value);
        m("localization_key", &SkillStaticModel::localizationKey);
        m("icon_name", &SkillStaticModel::iconName);
        m("prize_icon_name", &SkillStaticModel::prizeIconName);
    }
};

} // namespace Tamsel::Brovan::Skills
