#pragma once

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>
#include <vector>

namespace Tamsel::Core {

// "/Spin/Launch": a draw of the framework's spin system. The reply's prizes reach the bus's listeners
// (EventGachaCallSuccessful) before the common OK path and the caller's OK callback.
class CallSpinLaunch : public CallProfileBase {
public:
    class Factory : public CallCreator<CallSpinLaunch> {};

    CallSpinLaunch() { _command = "/Spin/Launch"; }
    void Inject(Platform::DI::DiContainer& container) override;
    void OnTerminatedOk() override;

    // The draw's id.
    void SetSpin(const std::string& spin) { AddParameter("spin", spin); }
    void SetVariant(const std::string& variant) { AddParameter("variant", variant); }

    // Reply.
    Game::Base::Model::IGameStaticModel* gameData = nullptr;
    std::vector<Gachas::GachaPrizesModel> prizes;

    static void Describe(Json::Members<CallSpinLaunch>& m) {
        m.Base<CallProfileBase>();
        m("gameData", &CallSpinLaunch::gameData);
        m("prizes", &CallSpinLaunch::prizes);
    }
};

} // namespace Tamsel::Core
