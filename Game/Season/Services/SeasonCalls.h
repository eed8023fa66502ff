#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeModel.h"

namespace Tamsel::Brovan::Game::Season {

// A season call: "session" and "season" (the current season's id, empty without one) as they are when it is made;
// its reply refreshes the profile, whose claimed steps and pass then count.
class CallSeason : public Core::CallProfileBase {
public:
    static constexpr int SEASON_PRIZE_ALREADY_CLAIM = 28301;
    static constexpr int SEASON_PRIZE_NOT_FOUND = 28302;
    static constexpr int SEASON_INVALID_PRIZE = 28303;
    static constexpr int SEASON_NO_PREMIUM = 28304;
    static constexpr int SEASON_ERROR_UNKNOWN = 28399;

    void Inject(Platform::DI::DiContainer& container) override;

    static void Describe(Json::Members<CallSeason>& m) { m.Base<Core::CallProfileBase>(); }
};

// Claims one step of the track; the reply's "prize" says what it gave.
class CallSeasonClaimPrizeBase : public CallSeason {
public:
    void SetPrizeIndex(int prizeIndex) { AddParameter("prizeIndex", prizeIndex); }

    // Reply.
    Brovan::Season::SeasonPrizeModel prize;

    static void Describe(Json::Members<CallSeasonClaimPrizeBase>& m) {
        m.Base<CallSeason>();
        m("prize", &CallSeasonClaimPrizeBase::prize);
    }
};

class CallSeasonClaimFreePrize : public CallSeasonClaimPrizeBase {
public:
    class Factory : public Core::CallCreator<CallSeasonClaimFreePrize> {};
    CallSeasonClaimFreePrize() { _command = "Season/ClaimFreePrize"; }
    static void Describe(Json::Members<CallSeasonClaimFreePrize>& m) { m.Base<CallSeasonClaimPrizeBase>(); }
};

class CallSeasonClaimPremiumPrize : public CallSeasonClaimPrizeBase {
public:
    class Factory : public Core::CallCreator<CallSeasonClaimPremiumPrize> {};
    CallSeasonClaimPremiumPrize() { _command = "Season/ClaimPremiumPrize"; }
    static void Describe(Json::Members<CallSeasonClaimPremiumPrize>& m) { m.Base<CallSeasonClaimPrizeBase>(); }
};

// Registers the pass of the current season once the store has sold a product that carries it.
class CallSeasonPurchasePremiumPass : public CallSeason {
public:
    class Factory : public Core::CallCreator<CallSeasonPurchasePremiumPass> {};
    CallSeasonPurchasePremiumPass() { _command = "Season/PurchasePremium"; }
    static void Describe(Json::Members<CallSeasonPurchasePremiumPass>& m) { m.Base<CallSeason>(); }
};

} // namespace Tamsel::Brovan::Game::Season
