#pragma once

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Core {

// "GameData/Refresh": the whole game data from the server, read onto the static game model in place. The
// login flow sends it when the bundle is neither cached nor downloadable, without "id_user".
class CallGameDataRefresh : public CallSessionAtCreation {
public:
    class Factory : public CallCreator<CallGameDataRefresh> {};

    CallGameDataRefresh() { _command = "GameData/Refresh"; }
    void Inject(Platform::DI::DiContainer& container) override;

    void SetId_user(const std::string& idUser) { AddParameter("id_user", idUser); }

    // Reply.
    Game::Base::Model::IGameStaticModel* gameData = nullptr;

    static void Describe(Json::Members<CallGameDataRefresh>& m) {
        m.Base<CallSessionAtCreation>();
        m("gameData", &CallGameDataRefresh::gameData);
    }
};

} // namespace Tamsel::Core
