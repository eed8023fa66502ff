#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Brovan::Game::SpecialCases {

// "/SpecialCase/ClaimPrize": claims the prize at a position of a special case. Bound, never sent by the game.
class CallSpecialCaseClaimPrize : public Core::CallSessionAtCreation {
public:
    class Factory : public Core::CallCreator<CallSpecialCaseClaimPrize> {};

    static constexpr int ERROR_CLAIM_NOT_POSSIBLE = 50001;
    static constexpr int ERROR_PRIZE_NOT_FOUND = 50002;

    CallSpecialCaseClaimPrize() { _command = "/SpecialCase/ClaimPrize"; }

    void SetSpecialCaseId(const std::string& specialCaseId) { AddParameter("special_case_id", specialCaseId); }
    void SetPosition(int position) { AddParameter("position", position); }

    static void Describe(Json::Members<CallSpecialCaseClaimPrize>& m) { m.Base<Core::CallSessionAtCreation>(); }
};

} // namespace Tamsel::Brovan::Game::SpecialCases
