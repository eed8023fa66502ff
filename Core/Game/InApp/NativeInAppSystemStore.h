#pragma once

#include "Core/Game/InApp/NativeInAppSystem.h"
#include "Platform/Store/IBillingListener.h"

#include <map>
#include <optional>
#include <string>

namespace Platform::Store {
class IBillingService;
}

namespace Tamsel::Core::InApp {

// The store layer over the billing service: it starts the service with the product catalogue, turns its
// products into NativeInApp records (subscriptions recorded with their information), starts purchases and
// turns the service's answers into a PURCHASE_RESULT.
//
// A paid purchase's receipt is the store's JSON, whose "Payload" text holds "json" (the receipt the server
// takes; the payload itself when absent) and "signature" (empty when absent). A paid purchase is left
// pending with the store: its buyer confirms it once the game server has answered for it. One the store hands
// back from an earlier run becomes a pending purchase. Receipts of at most MaxReceiptLength are read.
class NativeInAppSystemStore : public NativeInAppSystem, public Platform::Store::IBillingListener {
public:
    static constexpr std::size_t MaxReceiptLength = 64 * 1024;

    void Inject(Platform::DI::DiContainer& container) override;

    // The base's initialisation, then the engine's online services (a failure is only logged), then the
    // billing service started with the catalogue; completes once the service is asked, before it answers.
    Platform::Async::Task<> Initialize() override;

    void OnInitialized() override;
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    Platform::Store::ProcessingAnswer ProcessPurchase(const Platform::Store::BillingProduct& product) override;
    void OnPurchaseFailed(const Platform::Store::BillingProduct& product,
                          Platform::Store::PurchaseFailureReason reason) override;

    // The proof in a store receipt; none when the receipt is unreadable (not a JSON object with "Payload").
    static std::optional<NativePurchase> ReadReceipt(const std::string& receipt);

protected:
    void DoPurchase(const std::string& productId) override;
    void DoConfirm(const std::string& productId, const std::string& transactionId) override;

private:
    void StartBilling();
    void LoadProducts();
    void RecordSubscription(const Platform::Store::BillingProduct& product);

    Platform::Store::IBillingService* billing = nullptr;
    std::optional<std::map<std::string, std::string>> introductoryPrices;
};

} // namespace Tamsel::Core::InApp
