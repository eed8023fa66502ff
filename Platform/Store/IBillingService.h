#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Store/BillingProduct.h"
#include "Platform/Store/SubscriptionInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Store {

class IBillingListener;

// The store's billing service. Started with the app's catalogue, it answers later through its listener: once
// for the start, and exactly once for every purchase it was asked to start (paid, with a receipt, or failed,
// with a reason). A paid purchase left pending is handed back at every start until it is confirmed. Main
// thread only.
class IBillingService {
public:
    virtual ~IBillingService() = default;

    // The engine's online services, which the billing service needs on some devices; completes, or fails with
    // the reason, later.
    virtual Async::Task<> InitializeOnlineServices() = 0;
    // Starts the service (again, after a restart of the game); the listener must outlive the service's use of
    // it. `libraryLogs` switches the service's own logs on.
    virtual void Initialize(const std::vector<CatalogueProduct>& catalogue, IBillingListener& listener,
                            bool libraryLogs) = 0;
    // Whether the service has started (its products are known).
    virtual bool IsInitialized() const = 0;
    // The products of the catalogue that the store sells, once started; empty before.
    virtual const std::vector<BillingProduct>& Products() const = 0;
    // The product of that id, or null.
    virtual const BillingProduct* FindProduct(const std::string& productId) const = 0;
    // Starts the purchase of a product; the listener hears the answer.
    virtual void StartPurchase(const std::string& productId) = 0;
    // The paid purchase of that transaction is done with: the store forgets it.
    virtual void ConfirmPurchase(const std::string& productId, const std::string& transactionId) = 0;
    // The introductory prices of the subscription products, by store-specific id, each as the store's JSON text;
    // none when the store offers no such table.
    virtual std::optional<std::map<std::string, std::string>> IntroductoryPrices() const = 0;
    // The subscription information of a bought subscription product (from its receipt and its introductory
    // price's JSON, empty when there is none); none when the store cannot tell.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const BillingProduct& product,
                                                                const std::string& introductoryPriceJson) const = 0;
};

} // namespace Platform::Store
