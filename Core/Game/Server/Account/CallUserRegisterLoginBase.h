#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/System/Ranking/IRankingController.h"
#include "Core/Game/Server/Account/GameDataBundleReply.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/User/UserModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Core::User {
class UserController;
}

namespace Tamsel::Core {

class CallFactory;
class CoreServerSettings;
class IGenericDownloader;
class ServerTimeController;

// What registration and login share: neither carries a session, and both replies give the session, the
// server clock's reference, the profile, the dynamic data and the game-data bundle to use. The reply's
// "gameData", "dynamicData", "player" and "rankingData" fill the one shared object of each in place.
//
// A reply with result 1 is handled in OnTerminatedOk: the session is kept, the clock set, and the bundle
// applied from a copy on the device, else downloaded from the storage bucket (3 tries), else read from the
// server ("GameData/Refresh"). Only then does the call end OK (FinishedOk, then the base's success
// handling, then the engine's success event). A bucket reply that is an error page or does not match the checksum
// counts as a failed download. When the server cannot give the game data either, the call ends failed with result 0 and
// ErrorDownloadingGameData (5), so that the start-up shows its error instead of waiting for ever.
class CallUserRegisterLoginBase : public CallBase {
public:
    static constexpr int BundleTries = 3;

    void Inject(Platform::DI::DiContainer& container) override;
    void OnTerminatedOk() override;

    // The device's facts that both send, each once.
    void SetLang(const std::string& lang) { AddParameterOnce("lang", lang); }
    void SetCountry(const std::string& country) { AddParameterOnce("country", country); }
    void SetIDFA(const std::string& idfa) { AddParameterOnce("IDFA", idfa); }
    void SetIDFV(const std::string& idfv) { AddParameterOnce("IDFV", idfv); }

    // Reply.
    GameDataBundleReply gameDataBundle;
    ServerTimeController* _serverTime = nullptr;
    Game::Base::Model::IGameStaticModel* gameData = nullptr;
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;
    User::UserModel* player = nullptr;
    User::UserController* userController = nullptr;
    CoreServerSettings* serverSettings = nullptr;
    Game::Base::System::IRankingController* rankingData = nullptr;
    IGenericDownloader* _genericDownloader = nullptr;
    CallFactory* _callFactory = nullptr;
    std::string session;
    // Unix seconds.
    std::int32_t time_reference = 0;

    static void Describe(Json::Members<CallUserRegisterLoginBase>& m) {
        m.Base<CallBase>();
        m("gameDataBundle", &CallUserRegisterLoginBase::gameDataBundle);
        m("gameData", &CallUserRegisterLoginBase::gameData);
        m("dynamicData", &CallUserRegisterLoginBase::dynamicData);
        m("player", &CallUserRegisterLoginBase::player);
        m("rankingData", &CallUserRegisterLoginBase::rankingData);
        m("session", &CallUserRegisterLoginBase::session);
        m("time_reference", &CallUserRegisterLoginBase::time_reference);
    }

protected:
    // What the call does once its reply and the game data are in place; nothing here.
    virtual void FinishedOk() {}
    // Shows the profile through its controller (every successful reply shows the same object again).
    void ShowPlayer();

private:
    // The callbacks, held while the game data is fetched: the engine lets go of a call's callbacks once
    // OnTerminatedOk returns.
    struct HeldCallbacks {
        Callback onOk;
        Callback onFail;
    };

    void DownloadBundle(HeldCallbacks held);
    void RefreshFromServer(HeldCallbacks held, const std::string& what);
    void EndOk(HeldCallbacks held);
    void EndWithoutGameData(HeldCallbacks held);
    std::shared_ptr<CallUserRegisterLoginBase> Self();
};

} // namespace Tamsel::Core
