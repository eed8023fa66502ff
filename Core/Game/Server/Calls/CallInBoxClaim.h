#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>
#include <vector>

namespace Tamsel::Core {

// "/InBox/Claim": claims what an inbox message carries; the reply lists what it granted.
class CallInBoxClaim : public CallProfileBase {
public:
    class Factory : public CallCreator<CallInBoxClaim> {};

    CallInBoxClaim() { _command = "/InBox/Claim"; }

    void SetMessage_id(const std::string& messageId) { AddParameter("message_id", messageId); }

    // Reply.
    std::vector<Gachas::GachaPrizesModel> prizes;

    static void Describe(Json::Members<CallInBoxClaim>& m) {
        m.Base<CallProfileBase>();
        m("prizes", &CallInBoxClaim::prizes);
    }
};

} // namespace Tamsel::Core
