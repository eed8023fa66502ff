#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Gacha {

// "/Spin/Launch": a paid lawyer spin; the server charges the price and draws the lawyers, and the reply's profile
// carries what the player then holds.
class CallLaunchLawyerSpin : public Core::CallProfileBase {
public:
    class Factory : public Core::CallCreator<CallLaunchLawyerSpin> {};

    CallLaunchLawyerSpin() { _command = "/Spin/Launch"; }

    void SetSpin(const std::string& spinId) { AddParameter("spin", spinId); }

    // Reply.
    std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel> prizes;

    static void Describe(Json::Members<CallLaunchLawyerSpin>& m) {
        m.Base<Core::CallProfileBase>();
        m("prizes", &CallLaunchLawyerSpin::prizes);
    }
};

// "/Spin/LaunchForFree": the same, free once the spin's free time has come; the server sets the next one.
class CallLaunchLawyerSpinForFree : public CallLaunchLawyerSpin {
public:
    class Factory : public Core::CallCreator<CallLaunchLawyerSpinForFree> {};

    CallLaunchLawyerSpinForFree() { _command = "/Spin/LaunchForFree"; }

    static void Describe(Json::Members<CallLaunchLawyerSpinForFree>& m) { m.Base<CallLaunchLawyerSpin>(); }
};

} // namespace Tamsel::Brovan::Game::Gacha
