/*
 * Carries the item, price and currency of a purchase as public fields; EventBase supplies Clone,
 * so a recorder can keep a full copy after the sender's object is gone.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A store purchase about to start.
class CheckoutInitiatedEvent final : public EventBase<CheckoutInitiatedEvent> {
public:
    CheckoutInitiatedEvent(std::string itemType, std::string itemId, float price, std::string currency)
        : itemType(std::move(itemType)), itemId(std::move(itemId)), price(price), currency(std::move(currency)) {}

    std::string itemType;
    std::string itemId;
    float price;
    std::string currency;
    bool isPaymentInfoAvailable = true;
};

} // namespace Tamsel::Analytics
