#pragma once

#include <string>
#include <string_view>

namespace Platform::Store {

enum class ProductType { Consumable, NonConsumable, Subscription };

// "Consumable", "NonConsumable", "Subscription".
std::string_view ToString(ProductType type);

// A product the app declares to the billing service: its id, the id the store itself knows it by (the same
// unless the store names it otherwise) and its type.
struct CatalogueProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

// What the store says of a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    // An ISO 4217 code.
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

// A product as the billing service knows it once started. `receipt` and `transactionId` describe the product's
// purchase being answered (or handed back from an earlier run); empty for a product not bought.
struct BillingProduct {
    CatalogueProduct definition;
    ProductMetadata metadata;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;

    const std::string& id() const { return definition.id; }
};

} // namespace Platform::Store
