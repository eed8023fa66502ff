#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Server/Calls/Chests/CallChestsBase.h"

#include <vector>

namespace Tamsel::Core::Chests {

// The chest calls that open a chest: the reply lists the prizes, which reach the bus's listeners
// (EventGachaCallSuccessful) before the common OK path and the caller's OK callback.
class CallChestsPrizesBase : public CallChestsBase {
public:
    void OnTerminatedOk() override;

    // Reply.
    std::vector<Gachas::GachaPrizesModel> prizes;

    static void Describe(Json::Members<CallChestsPrizesBase>& m) {
        m.Base<CallChestsBase>();
        m("prizes", &CallChestsPrizesBase::prizes);
    }
};

} // namespace Tamsel::Core::Chests
