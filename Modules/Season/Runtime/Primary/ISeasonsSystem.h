#pragma once

#include "Modules/Season/Runtime/Primary/SeasonsSystemPersistentModel.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Season {

class SeasonController;
class SeasonModel;

// The season pass: the seasons one after another, the current one and its life.
class ISeasonsSystem {
public:
    virtual ~ISeasonsSystem() = default;
    virtual void Initialize() = 0;
    // Ticks the current season.
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // A current season exists.
    virtual bool HasSeason() const = 0;
    // The current season has started, is not finished and is not in its post-season.
    virtual bool IsSeasonActive() const = 0;
    // Started, not finished, and in its post-season.
    virtual bool IsPostSeasonActive() const = 0;
    // Null when there is none.
    virtual SeasonController* CurrentSeason() const = 0;
    // The season whose post-season began last in this run; null after a load.
    virtual const SeasonModel* LastCompletedSeason() const = 0;
    virtual std::int32_t CompletedSeasons() const = 0;
    // Drops the current season for the next row.
    virtual void FinishCurrentSeason() = 0;
    // The season is active and its row lists the feature.
    virtual bool IsFeatureActive(const std::string& featureId) const = 0;
    // Null reads as a new game's record.
    virtual void LoadPersistentData(const SeasonsSystemPersistentModel* record) = 0;
    virtual SeasonsSystemPersistentModel GeneratePersistentData() const = 0;
};

} // namespace Tamsel::Brovan::Season
