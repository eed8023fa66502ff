#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/Store/IBillingService.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class World;
}

namespace Platform::Store {

// The store of a desktop: a pretend checkout over files of its folder (store/ in the app's data folder):
// - "products.json": what the store sells, {"products": [{"id", "title", "description", "price" (a number),
//   "currency" (ISO code), "priceText"}]}; without it the shipped Data/Store/products.json. Of the catalogue
//   only the products listed there are sold;
// - "mode": how every purchase ends: "approve" (also without the file), "cancel" (the player backs out),
//   "decline" (the payment is declined), "fail" (a store error) or "unreadable" (paid, with a receipt nobody
//   can read), read at each purchase;
// - "pending.json": the paid purchases not confirmed yet, handed back after every start until confirmed.
// A paid purchase gets a new order id and the receipt {"Store": "Local", "TransactionID": order, "Payload":
// text of {"json": text of {"orderId", "productId", "purchaseTime" (Unix milliseconds)}, "signature": "LOCAL"}}.
// Only regular files of bounded size are read; a malformed one is logged (a broken pending file is moved
// aside to "pending.json.bad" and the store starts without pending purchases). Every answer comes on a later
// frame; answers still due when the service goes are dropped. The world must outlive the service.
class LocalBillingService : public IBillingService {
public:
    static constexpr const char* Signature = "LOCAL";
    static constexpr std::uintmax_t MaxProductsBytes = 256 * 1024;
    static constexpr std::uintmax_t MaxPendingBytes = 1024 * 1024;
    static constexpr std::uintmax_t MaxModeBytes = 64;
    static constexpr std::size_t MaxPendingPurchases = 256;
    static constexpr std::size_t MaxIdLength = 128;
    static constexpr std::size_t MaxReceiptLength = 16 * 1024;

    enum class Mode { Approve, Cancel, Decline, Fail, Unreadable };

    // `utcNow` gives the Unix seconds of a receipt's purchase time; by default the system clock.
    LocalBillingService(Engine::World& world, std::filesystem::path folder, std::filesystem::path shippedProducts,
                        std::function<double()> utcNow = {});
    // Over store/ in the app's data folder, with the shipped products of Data/Store.
    explicit LocalBillingService(Engine::World& world);
    ~LocalBillingService() override;
    LocalBillingService(const LocalBillingService&) = delete;
    LocalBillingService& operator=(const LocalBillingService&) = delete;

    Async::Task<> InitializeOnlineServices() override { return Async::Task<>::Completed(); }
    void Initialize(const std::vector<CatalogueProduct>& catalogue, IBillingListener& listener,
                    bool libraryLogs) override;
    bool IsInitialized() const override { return initialized; }
    const std::vector<BillingProduct>& Products() const override { return products; }
    const BillingProduct* FindProduct(const std::string& productId) const override;
    void StartPurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& productId, const std::string& transactionId) override;
    // The local store has no introductory prices and keeps no subscriptions.
    std::optional<std::map<std::string, std::string>> IntroductoryPrices() const override { return std::nullopt; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const BillingProduct&, const std::string&) const override {
        return std::nullopt;
    }

    // How the next purchase ends: the mode file's word (logged and Fail when it is not one).
    Mode NextOutcome() const;
    // The paid purchases not confirmed yet.
    std::size_t PendingCount() const { return pending.size(); }
    const std::filesystem::path& folder() const { return files; }
    // Lets the routine scheduler drop the answers of a service that has gone.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

private:
    struct Pending {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    Routines::Routine Later(std::function<void()> work);
    void Answer(std::function<void()> work);
    void Start(std::vector<CatalogueProduct> catalogue);
    void HandBackPending();
    void Deliver(const std::string& productId);
    // Hands a paid purchase to the listener and forgets it when the listener is done with it.
    void Process(const Pending& purchase);
    bool ReadProducts(const std::vector<CatalogueProduct>& catalogue);
    void ReadPending();
    void WritePending() const;
    void Forget(const std::string& transactionId);
    std::string MakeReceipt(const std::string& orderId, const std::string& productId) const;

    Engine::World* world;
    std::filesystem::path files;
    std::filesystem::path shippedProducts;
    std::function<double()> utcNow;
    IBillingListener* listener = nullptr;
    std::vector<BillingProduct> products;
    std::vector<Pending> pending;
    bool pendingRead = false;
    bool initialized = false;
    bool logs = false;
    // A start asked for again drops the answer of the one before.
    int startSerial = 0;
    // The product of the purchase open with the store, if any.
    std::optional<std::string> open;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

} // namespace Platform::Store
