/*
 * Answers which season offers show from four flags, all off at first. The flags depend neither on
 * each other nor on IsSeasonActive, which stays false, so an offer can show with no season active.
 * Each offer's content carries just an id, enough to recognise it in a trace.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Season/ISeasonUIAdapter.h"

namespace Tamsel::Brovan::Game::Testing {

// Answers which offers show as set; the offers' contents are "pass", "manager" and "pack". Records nothing.
struct RecordingSeasonUI : Season::ISeasonUIAdapter {
    bool IsSeasonActive() const override { return false; }
    int GetCurrentSeasonPoints() const override { return 0; }
    std::string GetSeasonProcedureTypeIcon() const override { return {}; }
    // Sets inAppId and leaves the other fields at their defaults. Passed in order to RecordingUi's
    // season menu, the three contents read "ShowSeasonOfferMenu pass manager pack".
    static Season::SeasonOfferContent Named(const char* inAppId) {
        Season::SeasonOfferContent offer;
        offer.inAppId = inAppId;
        return offer;
    }
    bool ShouldPremiumOfferBeVisible() const override { return premiumOfferVisible; }
    bool ShouldManagerOfferBeVisible() const override { return managerOfferVisible; }
    bool ShouldPackOfferBeVisible() const override { return packOfferVisible; }
    bool ShouldPostSeasonOfferBeVisible() const override { return postSeasonOfferVisible; }
    // Given whether or not the offer's flag is set.
    Season::SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return Named("pass"); }
    Season::SeasonOfferContent GetSeasonManagerOfferContent() const override { return Named("manager"); }
    Season::SeasonOfferContent GetSeasonPackOfferContent() const override { return Named("pack"); }
    void TryShowPendingPrizes() override {}
    bool premiumOfferVisible = false, managerOfferVisible = false, packOfferVisible = false,
         postSeasonOfferVisible = false;
};

} // namespace Tamsel::Brovan::Game::Testing
