#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallUserResourceBase.h"

namespace Tamsel::PremiumCurrency {

// "/User/UsePremium": spends an amount of gems; the reply's profile carries the gems left.
class CallUsePremium : public Core::CallUserResourceBase {
public:
    class Factory : public Core::CallCreator<CallUsePremium> {};

    CallUsePremium() { _command = "/User/UsePremium"; }

    void SetAmount(int amount) { AddParameter("amount", amount); }

    static void Describe(Json::Members<CallUsePremium>& m) { m.Base<Core::CallUserResourceBase>(); }
};

} // namespace Tamsel::PremiumCurrency
