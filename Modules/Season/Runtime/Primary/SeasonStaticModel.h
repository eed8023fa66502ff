#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {

// A season of the season pass ("SEASON_00", "SEASON_01", ...), a row of the game-data sheet "seasons".
struct SeasonStaticModel {
    virtual ~SeasonStaticModel() = default;

    std::string id;
    // The lengths the row carries; the remote A/B list gives the season's length and days played instead.
    std::int32_t durationInDays = 0;
    std::int32_t postSeasonDurationInDays = 0;
    // A room that must have reached a level before the season starts; empty for none.
    std::string requiredZone;
    std::int32_t requiredZoneLevel = 0;
    std::int32_t requiredDaysPlayed = 0;
    // Whole server days between the end of the previous season and this one's start.
    std::int32_t requiredDaysSinceLastSeason = 0;
    // The special case the meeting room gets when the season starts.
    std::string caseId;
    // The prize track, one entry per step; every list as long as prizeGoals.
    std::vector<std::string> prizeTypes;
    std::vector<double> prizeGoals;
    std::vector<std::string> prizeIds;
    std::vector<std::int32_t> prizeAmounts;
    std::vector<bool> isPremiumPrize;
    // The offers: the pass, the season's manager (empty: none) and the pack of both.
    std::string inAppId;
    std::int32_t premiumVisualIndex = 0;
    std::string managerInApp;
    std::int32_t managerVisualIndex = 0;
    std::string packInApp;
    std::int32_t packVisualIndex = 0;
    std::vector<std::int32_t> prizesVisibleInOffer;
    // "PROCEDURES": the season's own procedure type with its client and lawyers.
    std::vector<std::string> features;
    std::string clientId;
    std::string procedureType;
    std::string procedureId;
    double pointsPerProcedure = 0.0;
    // The chances, 0 to 1, that a lawyer won from a spin or hired from the draft serves the season.
    float lawyerGachaChance = 0.0f;
    float lawyerDraftChance = 0.0f;
    // A row the game skips.
    bool serverTestSeason = false;
    std::int32_t visualIndex = 0;
    std::int32_t totalGems = 0;
    // Dialog-script names under "Brovan/Dialogs/" for a won and for a lost season case.
    std::string winDialog;
    std::string loseDialog;

    static void Describe(Json::Members<SeasonStaticModel>& m) {
        using S = SeasonStaticModel;
        m("id", &S::id);
        m("durationInDays", &S::durationInDays);
        m("postSeasonDurationInDays", &S::postSeasonDurationInDays);
        m("requiredZone", &S::requiredZone, Json::IgnoreNull);
        m("requiredZoneLevel", &S::requiredZoneLevel);
        m("requiredDaysPlayed", &S::requiredDaysPlayed);
        m("requiredDaysSinceLastSeason", &S::requiredDaysSinceLastSeason);
        m("caseId", &S::caseId, Json::IgnoreNull);
        m("prizeTypes", &S::prizeTypes);
        m("prizeGoals", &S::prizeGoals);
        m("prizeIds", &S::prizeIds);
        m("prizeAmounts", &S::prizeAmounts);
        m("isPremiumPrize", &S::isPremiumPrize);
        m("inAppId", &S::inAppId, Json::IgnoreNull);
        m("premiumVisualIndex", &S::premiumVisualIndex);
        m("managerInApp", &S::managerInApp, Json::IgnoreNull);
        m("managerVisualIndex", &S::managerVisualIndex);
        m("packInApp", &S::packInApp, Json::IgnoreNull);
        m("packVisualIndex", &S::packVisualIndex);
        m("prizesVisibleInOffer", &S::prizesVisibleInOffer);
        m("features", &S::features);
        m("clientId", &S::clientId, Json::IgnoreNull);
        m("procedureType", &S::procedureType, Json::IgnoreNull);
        m("procedureId", &S::procedureId, Json::IgnoreNull);
        m("pointsPerProcedure", &S::pointsPerProcedure);
        m("lawyerGachaChance", &S::lawyerGachaChance);
        m("lawyerDraftChance", &S::lawyerDraftChance);
        m("serverTestSeason", &S::serverTestSeason);
        m("visualIndex", &S::visualIndex);
        m("totalGems", &S::totalGems);
        m("winDialog", &S::winDialog, Json::IgnoreNull);
        m("loseDialog", &S::loseDialog, Json::IgnoreNull);
    }
};

} // namespace Tamsel::Brovan::Season
