/*
 * Turns event enums into the texts that DesignEvent subclasses such as DialogEvent use as names or
 * categories, and builds the zone build event. The functions return string literals, so callers
 * never free the result, and a value outside its enum still gets a text, not null. Zone build and
 * investigation states share one lookup by number, tutorial and dialog states another, so the
 * numbers of those enums must stay in step with the helpers here.
 */
#include "Core/Game/Analytics/DialogEvent.h"
#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/InvestigationEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/ShowAdEvent.h"
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/Analytics/TrialEvent.h"
#include "Core/Game/Analytics/TutorialEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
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
    // Reached only by a value outside the enum, such as one cast from an integer. With no default
    // case above, compilers can warn when a new enumerator lacks a name.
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
    // Indexed by the enum's number, so the order matters: 1 gives ACCELERATE. A value such as 3 or
    // -1 falls back to START instead of reading outside the array.
    constexpr const char* names[] = {"START", "ACCELERATE", "COMPLETE"};
    return state >= 0 && state < 3 ? names[state] : names[0];
}

// The states of a run (a tutorial, a dialog), by their value.
const char* RunStateName(int state) { return state == 1 ? "FINISH" : "START"; }

} // namespace

const char* ToString(eTutorialState state) { return RunStateName(static_cast<int>(state)); }

const char* ToString(eDialogState state) { return RunStateName(static_cast<int>(state)); }

const char* ToString(eWatchedState state) { return state == eWatchedState::NO_ADS ? "NO_ADS" : "VIDEO"; }

const char* ToString(VIDEO_AD_EVENT_ACTION action) {
    switch (action) {
    case VIDEO_AD_EVENT_ACTION::Printed: return "Printed";
    case VIDEO_AD_EVENT_ACTION::Cancelled: return "Cancelled";
    case VIDEO_AD_EVENT_ACTION::Saw: return "Saw";
    case VIDEO_AD_EVENT_ACTION::Available: return "Available";
    case VIDEO_AD_EVENT_ACTION::NoVideos: return "NoVideos";
    case VIDEO_AD_EVENT_ACTION::MaxVideos: return "MaxVideos";
    }
    return "Printed";
}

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
    // Pads a one-digit level: 7 becomes "07", while 12 stays as it is. A negative level already
    // has at least two characters.
    if (level >= 0 && digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    // Added in the body because the padded text has to be computed first; it ends up as the third
    // category.
    Categories.push_back(zoneId + "_" + digits);
}

} // namespace Tamsel::Analytics
