#pragma once

#include "Core/Game/Server/Calls/Inventories/InventoryCall.h"

#include <string>

namespace Tamsel::Core::Inventories {

// "/InventoryService/Remove": removes a quantity of an item from the inventory.
class CallRemove : public InventoryCall {
public:
    CallRemove() { _command = "/InventoryService/Remove"; }

    // In decimal text.
    void SetQuantity(int quantity) { AddParameter("quantity", std::to_string(quantity)); }
    void SetItemId(const std::string& itemId) { AddParameter("dynamicItemId", itemId); }

    static void Describe(Json::Members<CallRemove>& m) { m.Base<InventoryCall>(); }
};

} // namespace Tamsel::Core::Inventories
