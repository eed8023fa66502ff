/*
 * Builds the improvement request on top of CallItemBase; the item's id goes under "Id" here, not
 * under "dynamic_id" as in CallCraftItem, so the two setters are not interchangeable.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Items/CallItemBase.h"

#include <string>

namespace Tamsel::Core::Items {

// "/ItemService/ImproveItem": improves an item.
class CallImproveItem : public CallItemBase {
public:
    class Factory : public CallCreator<CallImproveItem> {};

    CallImproveItem() { _command = "/ItemService/ImproveItem"; }

    void SetDynamicItemId(const std::string& itemId) { AddParameter("Id", itemId); }

    static void Describe(Json::Members<CallImproveItem>& m) { m.Base<CallItemBase>(); }
};

} // namespace Tamsel::Core::Items
