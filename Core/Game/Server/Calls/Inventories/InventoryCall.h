#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include <string>

namespace Tamsel::Core::Inventories {

// What the inventory calls of the rule framework share: the inventory acted on and the time of the action in
// server seconds. These calls have no nested factory and no installer binds a creator for them, so
// CallFactory makes none: the item system that needs them binds a CallCreator of its own.
class InventoryCall : public CallSessionAtCreation {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void SetSourceInventoryId(const std::string& inventoryId) { AddParameter("dynamicInventoryId", inventoryId); }
    // In decimal text.
    void SetTime(int time) { AddParameter("time", std::to_string(time)); }

    // Reply.
    Game::Base::Model::IGameDynamicModel* dynamicData = nullptr;
    std::string message;
    std::string inventoryId;

    static void Describe(Json::Members<InventoryCall>& m) {
        m.Base<CallSessionAtCreation>();
        m("dynamicData", &InventoryCall::dynamicData);
        m("message", &InventoryCall::message);
        m("inventoryId", &InventoryCall::inventoryId);
    }
};

} // namespace Tamsel::Core::Inventories
