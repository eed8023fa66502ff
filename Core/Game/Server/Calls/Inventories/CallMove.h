#pragma once

#include "Core/Game/Server/Calls/Inventories/InventoryCall.h"

#include <string>

namespace Tamsel::Core::Inventories {

// "/InventoryService/Move": moves what a slot holds to a slot of another inventory.
class CallMove : public InventoryCall {
public:
    CallMove() { _command = "/InventoryService/Move"; }

    void SetSoruceSlotID(const std::string& slotId) { AddParameter("sourceSlotId", slotId); }
    void SetTargetInventoryId(const std::string& inventoryId) { AddParameter("targetInventoryId", inventoryId); }
    void SetTargetSlotID(const std::string& slotId) { AddParameter("targetSlotId", slotId); }

    static void Describe(Json::Members<CallMove>& m) { m.Base<InventoryCall>(); }
};

} // namespace Tamsel::Core::Inventories
