#pragma once

#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Primary/SeasonsSystem.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonResetService.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonSystemEventsListener.h"
#include "Modules/Season/Runtime/Secondary/ISeasonControllerFactory.h"
#include "Modules/Season/Runtime/Secondary/ISeasonEndConditionsService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonPointsMultiplierService.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStaticModelProvider.h"
#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonPorts.h"

#include <cstdint>
#include <memory>

namespace Tamsel::Brovan::Season::Testing {

// A seasons system over one row on a clock the test moves: the season lasts a week, its post-season three
// days, it starts when told and its points count times the multiplier set; the profile (none: nothing held) holds
// its claims and pass. Its other ports do nothing.
struct SeasonRig : ISeasonControllerFactory,
                   ISeasonStaticModelProvider,
                   ISeasonTimeProvider,
                   ISeasonEndConditionsService,
                   ISeasonPointsMultiplierService {
    static constexpr std::int32_t START = 1'700'000'000;

    explicit SeasonRig(std::shared_ptr<SeasonStaticModel> seasonRow, const User::BrovanUserModel* player = nullptr)
        : row(std::move(seasonRow)), profile(player) {
        system.LoadPersistentData(nullptr);
    }

    std::unique_ptr<SeasonController> Create(std::shared_ptr<const SeasonStaticModel> made) override {
        return SeasonController::Create(std::move(made),
                                        {*this, none.startConditions, *this, none.caseService, none.prizeClaim,
                                         none.prizeControllers, none.premiumPurchase, *this, profile});
    }
    std::vector<std::shared_ptr<const SeasonStaticModel>> GetAllStaticModels() const override { return {row}; }
    std::shared_ptr<const SeasonStaticModel> Find(const std::string&) const override { return row; }
    std::int32_t GetCurrentTimestamp() const override { return now; }
    bool AreEndConditionsMet(const SeasonController&) const override { return false; }
    bool AreStartPostSeasonConditionsMet(const SeasonController&) const override { return false; }
    std::int32_t GetSeasonDuration(const std::string&) const override { return 7; }
    std::int32_t GetPostSeasonDuration(const SeasonStaticModel&) const override { return 3; }
    float GetPointsMultiplier() const override { return multiplier; }

    SeasonController& Season() { return *system.CurrentSeason(); }
    // Started a second ago: active.
    void Start() {
        now = START;
        Season().TryStartSeason(true);
        now = START + 1;
    }
    // Past the season's week: in the post-season.
    void EnterPostSeason() {
        now = START + 7 * 86400 + 1;
        system.Tick(0.0f);
    }

    std::shared_ptr<SeasonStaticModel> row;
    const User::BrovanUserModel* profile;
    std::int32_t now = START;
    float multiplier = 1.0f;
    DoNothingSeasonPorts none;
    DefaultSeasonResetService reset;
    DefaultSeasonSystemEventsListener events;
    SeasonsSystem system{{*this, *this, reset, events, *this}};
};

} // namespace Tamsel::Brovan::Season::Testing
