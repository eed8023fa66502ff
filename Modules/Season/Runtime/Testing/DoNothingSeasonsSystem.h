#pragma once

#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"

namespace Tamsel::Brovan::Season::Testing {

// No season, and nothing to do: the base of test fakes that answer only what their test asks.
struct DoNothingSeasonsSystem : ISeasonsSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    bool HasSeason() const override { return false; }
    bool IsSeasonActive() const override { return false; }
    bool IsPostSeasonActive() const override { return false; }
    SeasonController* CurrentSeason() const override { return nullptr; }
    const SeasonModel* LastCompletedSeason() const override { return nullptr; }
    std::int32_t CompletedSeasons() const override { return 0; }
    void FinishCurrentSeason() override {}
    bool IsFeatureActive(const std::string&) const override { return false; }
    void LoadPersistentData(const SeasonsSystemPersistentModel*) override {}
    SeasonsSystemPersistentModel GeneratePersistentData() const override { return {}; }
};

} // namespace Tamsel::Brovan::Season::Testing
