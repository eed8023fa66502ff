#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/InvestigationEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/Analytics/TrialEvent.h"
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

const char* ToString(eTrialState state) {
    switch (state) {
    case eTrialState::START: return "START";
    case eTrialState::WIN: return "WIN";
    case eTrialState::LOSE: return "LOSE";
    }
    return "START";
}

namespace {

// The states of a progress (a zone build, an investigation), by their value.
const char* ProgressStateName(int state) {
    constexpr const char* names[] = {"START", "ACCELERATE", "COMPLETE"};
    return state >= 0 && state < 3 ? names[state] : names[0];
}

} // namespace

const char* ToString(eZoneBuildState state) { return ProgressStateName(static_cast<int>(state)); }

const char* ToString(eInvestigationState state) { return ProgressStateName(static_cast<int>(state)); }

const char* ToString(eSpendHardCoinType type) {
    switch (type) {
    case eSpendHardCoinType::GACHA: return "GACHA";
    case eSpendHardCoinType::SKIP_BUILD: return "SKIP_BUILD";
    case eSpendHardCoinType::SKIP_INVESTIGATION: return "SKIP_INVESTIGATION";
    }
    return "GACHA";
}

ZoneBuildEvent::ZoneBuildEvent(const std::string& zoneId, std::int32_t level, eZoneBuildState state, float timeInHours)
    : DesignEvent(ToString(state), {}, {"Progression", "UpgradeTier"}, timeInHours), State(state) {
    std::string digits = std::to_string(level);
    if (level >= 0 && digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    Categories.push_back(zoneId + "_" + digits);
}

} // namespace Tamsel::Analytics
