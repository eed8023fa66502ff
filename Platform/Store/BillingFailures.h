#pragma once

#include <string_view>

namespace Platform::Store {

// Why the billing service could not start.
enum class InitializationFailureReason { StoreUnavailable, NoProducts };

// Why a purchase ended unpaid.
enum class PurchaseFailureReason {
    // The player backed out of the store's purchase screen.
    UserCancelled,
    // The store refused the player's means of payment.
    PaymentDeclined,
    // The store does not sell the product.
    ProductUnavailable,
    // Another purchase is open with the store.
    PurchaseAlreadyOpen,
    // Anything else that went wrong in the store.
    StoreError,
};

// The member's name ("UserCancelled").
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

} // namespace Platform::Store
