/*
 * Answers every question of the season interface with a fixed value, so it holds no state and no
 * call depends on an earlier one.
 */
#pragma once

#include "Game/Season/ISeasonUIAdapter.h"

namespace Tamsel::Brovan::Game::Season {

// Stand-in until the season facade lands: no season is active and no offer is ever due.
class DefaultSeasonUIAdapter : public ISeasonUIAdapter {
public:
    bool IsSeasonActive() const override { return false; }
    int GetCurrentSeasonPoints() const override { return 0; }
    std::string GetSeasonProcedureTypeIcon() const override { return {}; }
    bool ShouldPremiumOfferBeVisible() const override { return false; }
    bool ShouldManagerOfferBeVisible() const override { return false; }
    bool ShouldPackOfferBeVisible() const override { return false; }
    bool ShouldPostSeasonOfferBeVisible() const override { return false; }
    // The offer contents are value-initialised objects. Each pairs with a visibility check above
    // that answers false, so the two must change together if an offer is ever to be shown.
    SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return {}; }
    SeasonOfferContent GetSeasonManagerOfferContent() const override { return {}; }
    SeasonOfferContent GetSeasonPackOfferContent() const override { return {}; }
    void TryShowPendingPrizes() override {}
};

} // namespace Tamsel::Brovan::Game::Season
