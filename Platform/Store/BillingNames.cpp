/*
 * Gives the billing enumerations their names as text, with one overload per type. The views point
 * at string literals, so they stay valid for the whole run and need no owner.
 */
#include "Platform/Store/BillingFailures.h"
#include "Platform/Store/BillingProduct.h"

namespace Platform::Store {

std::string_view ToString(ProductType type) {
    switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
    }
    // Reached by a value outside the enumeration; the switch has no default, so compilers that
    // warn of unhandled enumerators can point at a new one.
    return "Consumable";
}

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::StoreUnavailable: return "StoreUnavailable";
    case InitializationFailureReason::NoProducts: return "NoProducts";
    }
    return "StoreUnavailable";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::PurchaseAlreadyOpen: return "PurchaseAlreadyOpen";
    case PurchaseFailureReason::StoreError: return "StoreError";
    }
    return "StoreError";
}

} // namespace Platform::Store
