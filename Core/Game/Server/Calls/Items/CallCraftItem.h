/*
 * Builds the craft request from two different ids, the item's own under "dynamic_id" and its
 * template under "item", plus a quantity and a target inventory. The quantity travels as a number,
 * whereas the time inherited from CallItemBase travels as decimal text.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Items/CallItemBase.h"

#include <string>

namespace Tamsel::Core::Items {

// "Item/Craft": crafts a quantity of an item into an inventory.
class CallCraftItem : public CallItemBase {
public:
    class Factory : public CallCreator<CallCraftItem> {};

    CallCraftItem() { _command = "Item/Craft"; }

    void SetDynamicItemId(const std::string& itemId) { AddParameter("dynamic_id", itemId); }
    void SetStaticItemId(const std::string& templateId) { AddParameter("item", templateId); }
    void SetQuantity(int quantity) { AddParameter("quantity", quantity); }
    void SetTargetInventory(const std::string& inventoryId) { AddParameter("craft_inventory", inventoryId); }

    static void Describe(Json::Members<CallCraftItem>& m) { m.Base<CallItemBase>(); }
};

} // namespace Tamsel::Core::Items
