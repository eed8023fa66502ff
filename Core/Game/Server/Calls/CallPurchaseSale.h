#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallInApp.h"

#include <string>

namespace Tamsel::Core {

// "Sales/Purchase": a store purchase of a timed sale, with every parameter of "Buy/InApp" and the sale's id;
// sent only from the framework's example sale button.
class CallPurchaseSale : public CallInApp {
public:
    class Factory : public CallCreator<CallPurchaseSale> {};

    CallPurchaseSale() { _command = "Sales/Purchase"; }

    void SetSaleId(const std::string& saleId) { AddParameter("saleId", saleId); }

    // Reply.
    bool noSales = false;

    static void Describe(Json::Members<CallPurchaseSale>& m) {
        m.Base<CallInApp>();
        m("noSales", &CallPurchaseSale::noSales);
    }
};

} // namespace Tamsel::Core
