#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A season's step claimed: categories "ClaimSeasonPrize" and the season, named by the step, valued at the hours
// since the season's start.
class ClaimSeasonPrizeEvent final : public DesignEvent {
public:
    ClaimSeasonPrizeEvent(const std::string& seasonId, std::string prizeId, float time)
        : DesignEvent(std::move(prizeId), {}, {"ClaimSeasonPrize", seasonId}, time) {}
    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<ClaimSeasonPrizeEvent>(*this); }
};

// A season started or completed: categories "Season" and the season, named by the state.
class SeasonEvent final : public DesignEvent {
public:
    enum class eSeasonState { START = 0, COMPLETE = 1 };
    static const char* ToString(eSeasonState state) { return state == eSeasonState::START ? "START" : "COMPLETE"; }

    SeasonEvent(const std::string& seasonId, eSeasonState state, float time)
        : DesignEvent(ToString(state), {}, {"Season", seasonId}, time), State(state) {}
    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<SeasonEvent>(*this); }

    eSeasonState State;
};

// A season's pass bought: categories "Season", the season and "PAY", named by the in-app row.
class SeasonPassPurchasedEvent final : public DesignEvent {
public:
    SeasonPassPurchasedEvent(const std::string& seasonId, std::string inappId, float time)
        : DesignEvent(std::move(inappId), {}, {"Season", seasonId, "PAY"}, time) {}
    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<SeasonPassPurchasedEvent>(*this); }
};

} // namespace Tamsel::Analytics
