#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"
#include "Core/Game/User/UserModel.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Improvements {

// "/OfficeRoom/ClaimPrize": claims the prize at an index of a zone's improvement tier.
class CallOfficeRoomClaimPrize : public Core::CallSessionAtCreation {
public:
    class Factory : public Core::CallCreator<CallOfficeRoomClaimPrize> {};

    // The server gave that prize already.
    static constexpr int ERROR_PRIZE_ALREADY_GIVEN = 50001;

    CallOfficeRoomClaimPrize() { _command = "/OfficeRoom/ClaimPrize"; }

    void SetOfficeName(const std::string& zoneId) { AddParameter("office_name", zoneId); }
    void SetOfficeTier(std::int32_t tierIndex) { AddParameter("office_tier", tierIndex); }
    void SetPrizeIndex(std::int32_t prizeIndex) { AddParameter("prize_index", prizeIndex); }

    void Inject(Platform::DI::DiContainer& container) override;

    // Reply: the player with a gems prize added, read onto the one profile so that the header shows them.
    Core::User::UserModel* player = nullptr;

    static void Describe(Json::Members<CallOfficeRoomClaimPrize>& m) {
        m.Base<Core::CallSessionAtCreation>();
        m("player", &CallOfficeRoomClaimPrize::player);
    }
};

} // namespace Tamsel::Brovan::Game::Improvements
