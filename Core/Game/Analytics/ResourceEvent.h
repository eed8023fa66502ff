/*
 * Records an amount of a resource added or taken away, with the item involved. The direction is
 * held in the operation type, apart from the amount, and ToString gives it as text.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <cstdint>
#include <string>

namespace Tamsel::Analytics {

class ResourceEvent final : public EventBase<ResourceEvent> {
public:
    enum class EType { Addition = 0, Substraction = 1 };

    ResourceEvent(EType operationType, std::string itemType, std::string itemId, std::int32_t resourceAmount,
                  std::string resourceType)
        : OperationType(operationType), ItemType(std::move(itemType)), ItemId(std::move(itemId)),
          ResourceAmount(resourceAmount), ResourceType(std::move(resourceType)) {}

    EType OperationType;
    std::string ItemType;
    std::string ItemId;
    std::int32_t ResourceAmount;
    // The resource's name, e.g. a currency.
    std::string ResourceType;
};

// Declared after the class because the nested EType cannot be named before it.
const char* ToString(ResourceEvent::EType type);

} // namespace Tamsel::Analytics
