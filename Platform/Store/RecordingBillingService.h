/*
 * Lets a test play the store's part against code that uses IBillingService. Calls from the code
 * under test are noted, and Initialize also keeps the listener's address, which the Raise methods
 * later use to answer by hand. Initialize must therefore come before a Raise method can reach
 * anyone. Sell fills the product list that FindProduct, Bought and RaisePurchaseFailed read.
 */
#pragma once

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Store/IBillingListener.h"
#include "Platform/Store/IBillingService.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Store {

// Fake for tests: every call kept as a line, in order ("initialize starter_pack,no_ads", "start starter_pack",
// "confirm starter_pack T1", "onlineServices"); nothing is answered until the test raises it. The products are
// what the test sells; the online services complete, or fail, when the test says.
class RecordingBillingService final : public IBillingService {
public:
    Async::Task<> InitializeOnlineServices() override {
        calls.push_back("onlineServices");
        // A new source for each call, so CompleteOnlineServices and FailOnlineServices settle the
        // task of the latest call. Settle it after this call, since the assignment discards
        // whatever the earlier source held.
        onlineServices = Async::TaskCompletionSource<>();
        return onlineServices.GetTask();
    }
    void CompleteOnlineServices() { onlineServices.SetResult(); }
    void FailOnlineServices(const std::string& reason) { onlineServices.SetError(reason); }

    void Initialize(const std::vector<CatalogueProduct>& given, IBillingListener& receiver, bool libraryLogs) override {
        std::string ids;
        // With ids "a" and "b" and library logs on, the recorded line is "initialize a,b logs".
        for (const CatalogueProduct& product : given) ids += (ids.empty() ? "" : ",") + product.id;
        calls.push_back("initialize " + ids + (libraryLogs ? " logs" : ""));
        catalogue = given;
        // Only the address is kept, so the receiver must outlive every later Raise call.
        // `initialized` stays as it was until RaiseInitialized.
        listener = &receiver;
    }
    bool IsInitialized() const override { return initialized; }
    const std::vector<BillingProduct>& Products() const override { return products; }
    const BillingProduct* FindProduct(const std::string& productId) const override {
        auto found = std::find_if(products.begin(), products.end(),
                                  [&](const BillingProduct& p) { return p.id() == productId; });
        // Points into `products`, so a later Sell may move the list and leave the pointer
        // dangling.
        return found == products.end() ? nullptr : &*found;
    }
    void StartPurchase(const std::string& productId) override { calls.push_back("start " + productId); }
    void ConfirmPurchase(const std::string& productId, const std::string& transactionId) override {
        calls.push_back("confirm " + productId + " " + transactionId);
    }
    std::optional<std::map<std::string, std::string>> IntroductoryPrices() const override { return introductoryPrices; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const BillingProduct& product,
                                                        const std::string& introductoryPriceJson) const override {
        // Kept apart from `calls`, and mutable because this query is const.
        subscriptionQueries.push_back(product.id() + " " + introductoryPriceJson);
        return subscriptionInfo;
    }

    // A product the store sells once started.
    BillingProduct& Sell(const std::string& id, double price, const std::string& priceText,
                         const std::string& currency = "USD", ProductType type = ProductType::Consumable) {
        BillingProduct product;
        product.definition = {id, id, type};
        product.metadata = {id + " title", id + " description", priceText, currency, price};
        products.push_back(product);
        // The reference lets a test adjust the product, but holds only until the next Sell. Ids
        // are not checked for duplicates; FindProduct gives the first match.
        return products.back();
    }
    // The product with a purchase's receipt: what ProcessPurchase hands over.
    BillingProduct Bought(const std::string& id, const std::string& receipt, const std::string& transactionId) const {
        // Works on a copy, so the product on sale gains no receipt. An id not on sale gets a
        // default product with just that id set.
        BillingProduct product = FindProduct(id) ? *FindProduct(id) : BillingProduct{};
        if (!FindProduct(id)) product.definition.id = id;
        product.hasReceipt = true;
        product.receipt = receipt;
        product.transactionId = transactionId;
        return product;
    }
    // A receipt as a store gives it: the payload's "json" and "signature" members.
    static std::string Receipt(const std::string& json, const std::string& signature) {
        auto quoted = [](const std::string& text) {
            std::string out = "\"";
            for (char c : text) {
                // Only quotes and backslashes are escaped, so the text must hold no raw control
                // characters such as a line break.
                if (c == '"' || c == '\\') out += '\\';
                out += c;
            }
            return out + "\"";
        };
        const std::string payload = "{\"json\":" + quoted(json) + ",\"signature\":" + quoted(signature) + "}";
        // The payload is quoted a second time because it is text inside the receipt: a quote in
        // `json` is \" in the payload and \\\" in the receipt.
        return "{\"Store\":\"Fake\",\"Payload\":" + quoted(payload) + "}";
    }

    // Each false when Initialize has given no listener.
    bool RaiseInitialized() {
        // Set before the listener is called, so that IsInitialized already holds inside
        // OnInitialized. It is set even when there is no listener and the result is false.
        initialized = true;
        return Raise([](IBillingListener& l) { l.OnInitialized(); });
    }
    bool RaiseInitializeFailed(InitializationFailureReason reason) {
        return Raise([&](IBillingListener& l) { l.OnInitializeFailed(reason); });
    }
    std::optional<ProcessingAnswer> RaiseProcessPurchase(const BillingProduct& product) {
        // An empty result means no listener, which keeps it distinct from each answer a listener
        // can give.
        if (!listener) return std::nullopt;
        return listener->ProcessPurchase(product);
    }
    bool RaisePurchaseFailed(const std::string& id, PurchaseFailureReason reason) {
        // For an id not on sale, Bought builds a product with that id, empty receipt texts and
        // hasReceipt set.
        const BillingProduct product = FindProduct(id) ? *FindProduct(id) : Bought(id, "", "");
        return Raise([&](IBillingListener& l) { l.OnPurchaseFailed(product, reason); });
    }

    std::vector<std::string> calls;
    std::vector<CatalogueProduct> catalogue;
    std::vector<BillingProduct> products;
    std::optional<std::map<std::string, std::string>> introductoryPrices;
    std::optional<SubscriptionInfo> subscriptionInfo;
    mutable std::vector<std::string> subscriptionQueries;
    IBillingListener* listener = nullptr;
    bool initialized = false;

private:
    template <class F>
    bool Raise(F&& raise) {
        if (!listener) return false;
        raise(*listener);
        return true;
    }

    Async::TaskCompletionSource<> onlineServices;
};

} // namespace Platform::Store
