#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"

#include <cstdint>

namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}

namespace Tamsel::Brovan::Game::Season {

class BrovanSeasonCaseService;
using Brovan::Season::SeasonPrizeController;
using Brovan::Season::SeasonPrizeModel;

// Money as "Season", as much as the vault holds.
class MoneySeasonPrizeController : public SeasonPrizeController {
public:
    MoneySeasonPrizeController(SeasonPrizeModel model, Currency::ICurrencyService& currencies)
        : SeasonPrizeController(std::move(model)), currencies(currencies) {}
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const SeasonPrizeModel& response) override;
    void SetAsClaimed() override {}

private:
    Currency::ICurrencyService& currencies;
};

// Gems: the server grants them and the profile's refresh shows them.
class CoinsSeasonPrizeController : public SeasonPrizeController {
public:
    using SeasonPrizeController::SeasonPrizeController;
    std::int32_t CoinsAmount() const { return model.amount; }
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const SeasonPrizeModel&) override {}
    void SetAsClaimed() override {}
};

// A permanently larger energy bar, left full.
class EnergySeasonPrizeController : public SeasonPrizeController {
public:
    EnergySeasonPrizeController(SeasonPrizeModel model, Energy::IEnergySystem& energy)
        : SeasonPrizeController(std::move(model)), energy(energy) {}
    void RegisterStateBeforeClaim() override;
    void ProcessClaim(const SeasonPrizeModel& response) override;
    void SetAsClaimed() override {}

    std::int32_t previousCapacity = 0;
    std::int32_t previousEnergy = 0;
    float previousTimeLeft = 0.0f;

private:
    Energy::IEnergySystem& energy;
};

// A clue of the season's case, investigated at once while the case is in the meeting room.
class ClueSeasonPrizeController : public SeasonPrizeController {
public:
    ClueSeasonPrizeController(SeasonPrizeModel model, BrovanSeasonCaseService& seasonCase)
        : SeasonPrizeController(std::move(model)), seasonCase(seasonCase) {}
    void RegisterStateBeforeClaim() override {}
    void ProcessClaim(const SeasonPrizeModel&) override { Investigate(); }
    void SetAsClaimed() override { Investigate(); }

private:
    void Investigate();
    BrovanSeasonCaseService& seasonCase;
};

// Skill tokens: the server grants them (past the last level as gems); the skill is refreshed from its data.
class SkillSeasonPrizeController : public SeasonPrizeController {
public:
    SkillSeasonPrizeController(SeasonPrizeModel model, Skills::ISkillsSystem& skills)
        : SeasonPrizeController(std::move(model)), skills(skills) {}
    void RegisterStateBeforeClaim() override;
    void ProcessClaim(const SeasonPrizeModel& response) override;
    void SetAsClaimed() override {}

    std::int32_t previousLevel = 0;
    std::int32_t previousTokens = 0;
    std::int32_t addedTokens = 0;
    std::int32_t tokensConvertedToGems = 0;
    std::int32_t gemsAmount = 0;

private:
    Skills::ISkillsSystem& skills;
};

} // namespace Tamsel::Brovan::Game::Season
