#pragma once

#include "Platform/Store/BillingFailures.h"
#include "Platform/Store/BillingProduct.h"

namespace Platform::Store {

// Whether a paid purchase is done with. Complete lets the store forget it; Pending keeps it with the store,
// which hands it back at every start until the app confirms it (IBillingService::ConfirmPurchase), so that a
// purchase the app could not yet deliver is not lost.
enum class ProcessingAnswer { Complete, Pending };

// The app's side of the billing service. Every call comes on the main thread.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;

    // The service has started: its products are known.
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase was paid: the answer to a purchase started now, or one handed back from an earlier run that was
    // never confirmed. The product carries the purchase's receipt and transaction id.
    virtual ProcessingAnswer ProcessPurchase(const BillingProduct& product) = 0;
    // A purchase started now ended unpaid.
    virtual void OnPurchaseFailed(const BillingProduct& product, PurchaseFailureReason reason) = 0;
};

} // namespace Platform::Store
