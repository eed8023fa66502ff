#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/Analytics/ZoneBuildEvent.h"

#include <string>

namespace Tamsel::Analytics {

const char* ToString(ResourceEvent::EType type) {
    return type == ResourceEvent::EType::Addition ? "Addition" : "Substraction";
}

const char* ToString(eGainHardCoinType type) {
    switch (type) {
    case eGainHardCoinType::START: return "START";
    case eGainHardCoinType::IAP: return "IAP";
    case eGainHardCoinType::QUEST: return "QUEST";
    case eGainHardCoinType::SEASON_REWARD: return "SEASON_REWARD";
    case eGainHardCoinType::MAX_SKILL: return "MAX_SKILL";
    }
    return "START";
}

const char* ToString(eSpendHardCoinType type) {
    switch (type) {
    case eSpendHardCoinType::GACHA: return "GACHA";
    case eSpendHardCoinType::SKIP_BUILD: return "SKIP_BUILD";
    case eSpendHardCoinType::SKIP_INVESTIGATION: return "SKIP_INVESTIGATION";
    }
    return "GACHA";
}

const char* ToString(eZoneBuildState state) {
    switch (state) {
    case eZoneBuildState::START: return "START";
    case eZoneBuildState::ACCELERATE: return "ACCELERATE";
    case eZoneBuildState::COMPLETE: return "COMPLETE";
    }
    return "START";
}

ZoneBuildEvent::ZoneBuildEvent(const std::string& zoneId, std::int32_t level, eZoneBuildState state, float timeInHours)
    : DesignEvent(ToString(state), {}, {"Progression", "UpgradeTier"}, timeInHours), State(state) {
    std::string digits = std::to_string(level);
    if (level >= 0 && digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    Categories.push_back(zoneId + "_" + digits);
}

} // namespace Tamsel::Analytics
