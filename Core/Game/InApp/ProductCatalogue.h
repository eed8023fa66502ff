#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/Store/BillingProduct.h"

#include <string>
#include <vector>

namespace Platform::Store {

// The product types by name, for the catalogue file.
inline const Platform::Fields::EnumNames<ProductType>& EnumFieldNames(ProductType) {
    static const Platform::Fields::EnumNames<ProductType> names{{ProductType::Consumable, "Consumable"},
                                                                {ProductType::NonConsumable, "NonConsumable"},
                                                                {ProductType::Subscription, "Subscription"}};
    return names;
}

} // namespace Platform::Store

namespace Tamsel::Core::InApp {

// One product the game sells through the store: its id (the `sku` of the in-app rows that sell it), the id the
// store knows it by when that differs, and its type.
struct ProductCatalogueItem {
    std::string id;
    std::string storeSpecificId;
    Platform::Store::ProductType type = Platform::Store::ProductType::Consumable;

    static void DescribeFields(Platform::Fields::Fields<ProductCatalogueItem>& f) {
        f("id", &ProductCatalogueItem::id).Required().NotEmpty();
        f("storeSpecificId", &ProductCatalogueItem::storeSpecificId);
        f("type", &ProductCatalogueItem::type);
    }
};

// The store products the game declares to the billing service (Data/Settings/ProductCatalogue.json).
struct ProductCatalogue {
    std::vector<ProductCatalogueItem> products;

    // As the billing service takes them: a missing store-specific id is the product's id.
    std::vector<Platform::Store::CatalogueProduct> ToBilling() const {
        std::vector<Platform::Store::CatalogueProduct> catalogue;
        for (const ProductCatalogueItem& item : products)
            catalogue.push_back({item.id, item.storeSpecificId.empty() ? item.id : item.storeSpecificId, item.type});
        return catalogue;
    }

    static void DescribeFields(Platform::Fields::Fields<ProductCatalogue>& f) {
        f("products", &ProductCatalogue::products);
    }
};

} // namespace Tamsel::Core::InApp
