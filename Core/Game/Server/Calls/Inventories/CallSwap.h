/*
 * Builds the request that exchanges two slots of one inventory: only the slot ids are added here,
 * while the inventory and the time come through the setters of InventoryCall.
 */
#pragma once

#include "Core/Game/Server/Calls/Inventories/InventoryCall.h"

#include <string>

namespace Tamsel::Core::Inventories {

// "/InventoryService/Swap": swaps what two slots of the inventory hold.
class CallSwap : public InventoryCall {
public:
    CallSwap() { _command = "/InventoryService/Swap"; }

    void SetSoruceSlotID(const std::string& slotId) { AddParameter("sourceSlotId", slotId); }
    void SetTargetSlotID(const std::string& slotId) { AddParameter("targetSlotId", slotId); }

    static void Describe(Json::Members<CallSwap>& m) { m.Base<InventoryCall>(); }
};

} // namespace Tamsel::Core::Inventories
