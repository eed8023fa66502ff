#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A real-money purchase: the pack's item type and id, its price in the store currency with the store's own
// price text, the placement where the purchase started, and the store's receipt with its signature.
class BusinessEvent final : public EventBase<BusinessEvent> {
public:
    BusinessEvent(std::string itemType, std::string itemId, float price, std::string priceString, std::string currency,
                  std::string screen, std::string receipt, std::string signature)
        : ItemType(std::move(itemType)), ItemId(std::move(itemId)), Price(price), PriceString(std::move(priceString)),
          Currency(std::move(currency)), Screen(std::move(screen)), Receipt(std::move(receipt)),
          Signature(std::move(signature)) {}

    std::string ItemType;
    std::string ItemId;
    float Price;
    std::string PriceString;
    // An ISO currency code.
    std::string Currency;
    std::string Screen;
    std::string Receipt;
    std::string Signature;
};

} // namespace Tamsel::Analytics
