#pragma once

#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {

// One season offer as its card shows it, built on request from the season's row.
struct SeasonOfferContent {
    // The in-app row it sells.
    std::string inAppId;
    // The steps of the track the card shows.
    std::vector<Brovan::Season::SeasonPrizeModel> prizes;
    // The offer's set of colours and sprites.
    std::int32_t visualIndex = 0;
    std::int32_t gems = 0;
    // Buying it registers the season's pass.
    bool hasSeasonPass = false;
};

// An offer card that waits for its purchase to end well.
class ISeasonPremiumPurchaseEventsListener {
public:
    virtual ~ISeasonPremiumPurchaseEventsListener() = default;
    virtual void OnPurchaseSuccessful() = 0;
};

} // namespace Tamsel::Brovan::Game::Season
