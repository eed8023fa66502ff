#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/CallSessionBinded.h"
#include "Core/Game/User/UserModel.h"

#include <string>
#include <vector>

namespace Tamsel::Core {

// "Buy/InGame": an offer paid with a resource the server holds; the server takes the price and grants the
// result through the reply. Takes the session when sent.
class CallInGame : public CallSessionBinded {
public:
    class Factory : public CallCreator<CallInGame> {};

    static constexpr int ERROR_INGAME_NOT_FOUND = 2;
    static constexpr int ERROR_INGAME_INSUFFICIENT_RESOURCES = 3;

    CallInGame() { _command = "Buy/InGame"; }
    void Inject(Platform::DI::DiContainer& container) override;

    // The in-game offer id.
    void SetInGame(const std::string& inGame) { AddParameter("inGame", inGame); }

    // Reply.
    User::UserModel* player = nullptr;
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;
    std::vector<Gachas::GachaPrizesModel> prizes;

    static void Describe(Json::Members<CallInGame>& m) {
        m.Base<CallSessionBinded>();
        m("player", &CallInGame::player);
        m("dynamicData", &CallInGame::dynamicData);
        m("prizes", &CallInGame::prizes);
    }
};

} // namespace Tamsel::Core
