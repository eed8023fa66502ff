/*
 * Sends the id of the sale to buy and keeps two maps of what the purchase made, one for characters
 * and one for items. The profile, the dynamic model and the clean-up of ended sales come from the
 * base.
 */
#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallIncrementalSalesBase.h"

#include <string>

namespace Tamsel::Core {

// "IncrementalSales/Purchase": buys an incremental sale; the reply names what it created.
class CallPurchaseIncrementalSale : public CallIncrementalSalesBase {
public:
    class Factory : public CallCreator<CallPurchaseIncrementalSale> {};

    CallPurchaseIncrementalSale() { _command = "IncrementalSales/Purchase"; }

    void SetIncrementalSaleId(const std::string& incrementalSaleId) {
        AddParameter("incrementalSaleId", incrementalSaleId);
    }

    // Reply.
    Json::OrderedMap<std::string, std::string> characters_created;
    Json::OrderedMap<std::string, std::string> items_created;

    static void Describe(Json::Members<CallPurchaseIncrementalSale>& m) {
        // Brings in noIncrementalSales, which the inherited OnTerminatedOk tests before it clears
        // the sales.
        m.Base<CallIncrementalSalesBase>();
        m("characters_created", &CallPurchaseIncrementalSale::characters_created);
        m("items_created", &CallPurchaseIncrementalSale::items_created);
    }
};

} // namespace Tamsel::Core
