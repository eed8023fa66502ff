#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::Brovan::Season {

// The current season as saved: which row it is, when it started and entered its post-season (0: not yet), and
// its points.
struct SeasonPersistentModel {
    std::string id;
    std::int32_t startTimestamp = 0;
    double seasonPoints = 0.0;
    std::int32_t postSeasonStartTimestamp = 0;

    static void Describe(Json::Members<SeasonPersistentModel>& m) {
        m("id", &SeasonPersistentModel::id, Json::IgnoreNull);
        m("startTimestamp", &SeasonPersistentModel::startTimestamp);
        m("seasonPoints", &SeasonPersistentModel::seasonPoints);
        m("postSeasonStartTimestamp", &SeasonPersistentModel::postSeasonStartTimestamp);
    }
};

// The save's "seasons": the current season (none when every row is done), the seasons done and when the last
// one's post-season began. A new game's record is the default one.
struct SeasonsSystemPersistentModel {
    std::optional<SeasonPersistentModel> currentSeason;
    std::int32_t completedSeasons = 0;
    std::int32_t lastSeasonEndTimestamp = 0;

    static void Describe(Json::Members<SeasonsSystemPersistentModel>& m) {
        m("currentSeason", &SeasonsSystemPersistentModel::currentSeason);
        m("completedSeasons", &SeasonsSystemPersistentModel::completedSeasons);
        m("lastSeasonEndTimestamp", &SeasonsSystemPersistentModel::lastSeasonEndTimestamp);
    }
};

} // namespace Tamsel::Brovan::Season
