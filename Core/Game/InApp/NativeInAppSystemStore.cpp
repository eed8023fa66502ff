/*
 * Connects the billing service to the purchase state kept by the base class. Initialisation waits
 * for the online services and then starts billing with this object as its listener, so later
 * answers arrive through the listener methods. A successful start fills the product and
 * subscription records. A purchase begun in DoPurchase is answered through ProcessPurchase or
 * OnPurchaseFailed, and both check whether that product is the one being bought, because the store
 * may also report purchases that are not open here.
 */
#include "Core/Game/InApp/NativeInAppSystemStore.h"

#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/InApp/NativeSubscriptionStore.h"
#include "Core/Game/InApp/ProductCatalogue.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Store/IBillingService.h"

#include <nlohmann/json.hpp>

namespace Tamsel::Core::InApp {

using Platform::Engine::Log;
using Platform::Store::BillingProduct;

void NativeInAppSystemStore::Inject(Platform::DI::DiContainer& container) {
    NativeInAppSystem::Inject(container);
    // Billing is optional and stays null when no service is bound, so Initialize, DoPurchase and
    // DoConfirm test it. The listener methods don't, since it is the service that calls them.
    billing = container.TryResolve<Platform::Store::IBillingService>();
}

Platform::Async::Task<> NativeInAppSystemStore::Initialize() {
    NativeInAppSystem::Initialize();
    if (!billing) {
        Log::Error("#InApp# No billing service is bound: nothing can be bought");
        return Platform::Async::Task<>::Completed();
    }
    Platform::Async::TaskCompletionSource<> asked;
    // The continuation may run after this object is gone, so it holds a weak handle and starts
    // billing only while that handle is alive.
    billing->InitializeOnlineServices().ContinueWith(
        [this, alive = aliveHandle(), asked](const Platform::Async::Task<>& online) mutable {
            if (online.IsFaulted())
                Log::Error("#InApp# The online services did not start (" + online.ErrorMessage() +
                           "); the store starts without them");
            if (!alive.expired()) StartBilling();
            // Set on every path of the continuation, also after a fault or when this object is
            // gone, so that a caller waiting on the task is not left hanging.
            asked.SetResult();
        });
    return asked.GetTask();
}

void NativeInAppSystemStore::StartBilling() {
    const ProductCatalogue* catalogue = container() ? container()->TryResolve<ProductCatalogue>() : nullptr;
    if (!catalogue) Log::Error("#InApp# No product catalogue is bound: the store sells nothing");
    // Without a catalogue the list is empty, but the service is still asked to start.
    std::vector<Platform::Store::CatalogueProduct> products =
        catalogue ? catalogue->ToBilling() : std::vector<Platform::Store::CatalogueProduct>{};
    // Cleared first so that a second start does not list the ids twice.
    skus().clear();
    for (const auto& product : products) skus().push_back(product.id);
    // Library logs need both the setting and a development build; a release build keeps them off
    // whatever the setting says.
    billing->Initialize(products, *this,
                        settings().enableLibraryLogs && Platform::Engine::Application::isDevelopmentBuild());
}

void NativeInAppSystemStore::OnInitialized() {
    // Must come before LoadProducts: RecordSubscription looks the prices up in this member while
    // the products are being loaded.
    introductoryPrices = billing->IntroductoryPrices();
    LoadProducts();
}

void NativeInAppSystemStore::OnInitializeFailed(Platform::Store::InitializationFailureReason reason) {
    const std::string message =
        "In-app system initialization failed: " + std::string(Platform::Store::ToString(reason));
    Log::Error("#InApp# " + message);
    if (analytics())
        analytics()->SendEvent(
            Analytics::ErrorEvent("INAPP_SYSTEM_INIT_FAILED", Analytics::ErrorEvent::ESeverity::Critical, message));
}

void NativeInAppSystemStore::LoadProducts() {
    for (const BillingProduct& product : billing->Products()) {
        // A product that already has a record is skipped whole, so a repeated load neither
        // duplicates it nor refreshes its price or subscription.
        if (nativeInApps().contains(product.id())) continue;
        NativeInApp record;
        record.sku = product.id();
        record.title = product.metadata.localizedTitle;
        record.description = product.metadata.localizedDescription;
        record.storePrice = product.metadata.localizedPriceString;
        record.currencyCode = product.metadata.isoCurrencyCode;
        record.priceValue = static_cast<float>(product.metadata.localizedPrice);
        AddProduct(std::move(record));
        if (product.definition.type == Platform::Store::ProductType::Subscription) RecordSubscription(product);
    }
    // Set after the loop, so that code waiting for the loaded state finds all records in place.
    // OnInitializeFailed does not come through here.
    SetLoaded(true);
}

// Builds the subscription record from the service's information and replaces an earlier one, which
// is destroyed; do not keep a raw pointer to it across a purchase or load. The two maps use
// different keys: for id "vip" with store-specific id "vip_month", the price is looked up under
// "vip_month" and the record is stored under "vip". Without a matching price an empty text is
// passed on.
void NativeInAppSystemStore::RecordSubscription(const BillingProduct& product) {
    if (!product.hasReceipt || product.definition.type != Platform::Store::ProductType::Subscription) {
        Log::Info("#InApp# The product \"" + product.id() + "\" is not a subscription the player holds");
        return;
    }
    std::string introductory;
    if (introductoryPrices)
        if (auto found = introductoryPrices->find(product.definition.storeSpecificId);
            found != introductoryPrices->end())
            introductory = found->second;
    subscriptions()[product.id()] =
        std::make_unique<NativeSubscriptionStore>(billing->GetSubscriptionInfo(product, introductory));
}

void NativeInAppSystemStore::DoPurchase(const std::string& productId) {
    if (billing && billing->IsInitialized() && billing->FindProduct(productId)) {
        // Set before the store is asked: if the service answered from inside StartPurchase,
        // setting it afterwards would overwrite that answer.
        SetResult(PURCHASE_RESULT::IN_PROCESS);
        billing->StartPurchase(productId);
        return;
    }
    Log::Error("#InApp# The store has no product \"" + productId + "\" to buy");
    SetResult(PURCHASE_RESULT::ERROR);
}

void NativeInAppSystemStore::DoConfirm(const std::string& productId, const std::string& transactionId) {
    if (billing) billing->ConfirmPurchase(productId, transactionId);
}

// Parsing is done without exceptions: bad JSON gives a discarded value, which is not an object.
// For {"Payload":"{\"json\":\"A\",\"signature\":\"B\"}"} the receipt is A and the signature B. For
// {"Payload":"abc"} the inner parse fails, so the receipt is abc and the signature stays empty. A
// payload or member that is not a string is taken as its serialised JSON.
std::optional<NativePurchase> NativeInAppSystemStore::ReadReceipt(const std::string& receipt) {
    if (receipt.size() > MaxReceiptLength) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(receipt, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto payloadMember = document.find("Payload");
    if (payloadMember == document.end()) return std::nullopt;
    const std::string payload = payloadMember->is_string() ? payloadMember->get<std::string>() : payloadMember->dump();
    const nlohmann::json inner = nlohmann::json::parse(payload, nullptr, false);
    NativePurchase purchase;
    purchase.receipt = payload;
    if (inner.is_object()) {
        const auto text = [](const nlohmann::json& value) {
            return value.is_string() ? value.get<std::string>() : value.dump();
        };
        if (auto json = inner.find("json"); json != inner.end()) purchase.receipt = text(*json);
        if (auto signature = inner.find("signature"); signature != inner.end()) purchase.signature = text(*signature);
    }
    return purchase;
}

Platform::Store::ProcessingAnswer NativeInAppSystemStore::ProcessPurchase(const BillingProduct& product) {
    std::optional<NativePurchase> purchase = ReadReceipt(product.receipt);
    if (purchase) {
        // ReadReceipt fills only the receipt and signature; the product supplies the ids that a
        // later confirmation needs.
        purchase->sku = product.id();
        purchase->transactionId = product.transactionId;
        if (product.definition.type == Platform::Store::ProductType::Subscription) RecordSubscription(product);
    }
    // An open purchase is always given an outcome here, paid or unreadable, or it would stay in
    // process and block the next one. A purchase that is not open is handed on only when its
    // receipt could be read.
    if (IsPurchaseOpen(product.id())) {
        if (purchase) {
            Paid(std::move(*purchase));
        } else {
            // Paid, so never bought again; the store keeps it unconfirmed, and hands it back, until it lapses.
            Log::Error("#InApp# The store's receipt of \"" + product.id() +
                       "\" cannot be read: the purchase fails and is not made again");
            PaidUnreadable();
        }
    } else if (purchase) {
        HandedBack(std::move(*purchase));
    } else {
        Log::Error("#InApp# A purchase of \"" + product.id() +
                   "\" handed back by the store has a receipt that cannot be read: it is left with the store");
    }
    return Platform::Store::ProcessingAnswer::Pending;
}

void NativeInAppSystemStore::OnPurchaseFailed(const BillingProduct& product,
                                              Platform::Store::PurchaseFailureReason reason) {
    using Platform::Store::PurchaseFailureReason;
    // Without this check, a late failure of one product would change the result of a purchase it
    // has nothing to do with.
    if (!IsPurchaseOpen(product.id())) {
        Log::Warning("#InApp# The store's failure of \"" + product.id() + "\", which is not being bought, is ignored");
        return;
    }
    // A declined payment counts as a cancellation: it gives CANCEL and a Debug event, while other
    // reasons give ERROR and an Error event.
    const bool cancelled =
        reason == PurchaseFailureReason::UserCancelled || reason == PurchaseFailureReason::PaymentDeclined;
    SetResult(cancelled ? PURCHASE_RESULT::CANCEL : PURCHASE_RESULT::ERROR);
    if (!analytics()) return;
    if (cancelled)
        analytics()->SendEvent(Analytics::ErrorEvent("PURCHASE_CANCELED", Analytics::ErrorEvent::ESeverity::Debug,
                                                     product.id() + " purchase canceled by the user."));
    else
        analytics()->SendEvent(Analytics::ErrorEvent(
            "Purchase failed", Analytics::ErrorEvent::ESeverity::Error,
            product.id() + " purchase failed with error " + std::string(Platform::Store::ToString(reason))));
}

} // namespace Tamsel::Core::InApp
