/*
 * Carries a real-money purchase from the store through the "Buy/InApp" server call to the buyer's
 * callback, one at a time. Purchase keeps the callback and CommonPurchase opens the store;
 * StoreEnded goes on to SendBuyInApp after a paid result, and a purchase ends in EndWithCall or
 * EndWithResult, which free the system for the next one. A second path, from ResendPending through
 * Resend to HandOverGranted, delivers paid purchases of earlier runs and tracks them in
 * `restores`. Both paths confirm with the store only after the server has granted or finally
 * refused. Initialize must run before anything is resent.
 */
#include "Core/Game/InApp/InAppSystem.h"

#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/CheckoutInitiatedEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/InApp/IRestoredPurchaseListener.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Globalization/CultureInfo.h"

#include <algorithm>
#include <charconv>

namespace Tamsel::Core::InApp {

using Game::Base::Model::InAppStaticModel;
using Platform::Engine::Log;
using Platform::Engine::SystemInfo;

namespace {

// A float as the device's number format writes it: the shortest digits that read back as the same float,
// with the culture's decimal separator.
std::string DeviceNumberText(float value) {
    // to_chars writes a '.' whatever the locale, so the culture's separator is put in afterwards:
    // 4.99f gives "4.99", and "4,99" where the separator is a comma. A whole price such as 5 has
    // no point and stays "5".
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    const auto& format = Platform::Globalization::CultureInfo::CurrentCulture().numberFormat();
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, format.numberDecimalSeparator);
    return text;
}

int ResultCodeOf(PURCHASE_RESULT result) {
    switch (result) {
    case PURCHASE_RESULT::PURCHASING_UNAVAILABLE: return -2;
    case PURCHASE_RESULT::CANCEL: return -1;
    default: return RESULT_CALL_ERROR;
    }
}

// Reads a call's result back as a PURCHASE_RESULT. The codes -1 and -2 undo ResultCodeOf; every
// other code but RESULT_OK, a missing reply included, ends as ERROR.
PURCHASE_RESULT ResultOfCode(int code) {
    switch (code) {
    case RESULT_OK: return PURCHASE_RESULT::SUCCESS;
    case -1: return PURCHASE_RESULT::CANCEL;
    case -2: return PURCHASE_RESULT::PURCHASING_UNAVAILABLE;
    default: return PURCHASE_RESULT::ERROR;
    }
}

} // namespace

std::string InAppSystem::GetIDFA() {
    // An empty identifier is treated like limited tracking: both fall back to the device model,
    // which many devices share, so the value need not single out one device.
    std::string id = SystemInfo::advertisingTrackingLimited() ? std::string() : SystemInfo::advertisingIdentifier();
    return id.empty() ? SystemInfo::deviceModel() : id;
}

std::string InAppSystem::GetIDFV() { return SystemInfo::deviceUniqueIdentifier(); }

void InAppSystem::Inject(Platform::DI::DiContainer& given) {
    container = &given;
    InjectDependencies(given.TryResolve<INativeInAppSystem>(), given.TryResolve<Analytics::IAnalyticsProvider>(),
                       given.TryResolve<RestartManager>(), given.TryResolve<CallFactory>(),
                       given.TryResolve<Game::Base::Model::IGameStaticModel>());
}

void InAppSystem::InjectDependencies(INativeInAppSystem* nativeInAppSystem, Analytics::IAnalyticsProvider* analytics,
                                     RestartManager* restartManager, CallFactory* callFactory,
                                     const Game::Base::Model::IGameStaticModel* gameData) {
    _nativeInAppSystem = nativeInAppSystem;
    _analyticsProvider = analytics;
    _restartManager = restartManager;
    _callFactory = callFactory;
    _gameData = gameData;
}

RestartManager* InAppSystem::Restarts() {
    // Made after this component; bound once the boot runs.
    if (!_restartManager && container) _restartManager = container->TryResolve<RestartManager>();
    return _restartManager;
}

void InAppSystem::Initialize() {
    // A purchase under way keeps IN_PROCESS, so a repeated start does not let a second purchase in
    // beside it. Restores still Sending or Granted likewise survive the clean-up below and are not
    // sent twice.
    if (lastPurchaseResult != PURCHASE_RESULT::IN_PROCESS) lastPurchaseResult = PURCHASE_RESULT::SUCCESS;
    Restarts();
    ready = true;
    // A new start: what failed before is tried again.
    std::erase_if(restores,
                  [](const Restore& r) { return r.state == RestoreState::Failed || r.state == RestoreState::NoRow; });
    if (!_nativeInAppSystem) {
        Log::Error("#InApp# No store layer is bound: nothing can be bought");
        return;
    }
    _nativeInAppSystem->SetPendingPurchasesListener([this, alive = aliveHandle()] {
        if (!alive.expired()) ResendPending();
    });
    ResendPending();
}

bool InAppSystem::Busy() const {
    // Relies on every ending replacing IN_PROCESS; a path that left it standing would block all
    // later purchases.
    if (lastPurchaseResult != PURCHASE_RESULT::IN_PROCESS) return false;
    Log::Warning("#InApp# A purchase is refused while another is in process");
    return true;
}

void InAppSystem::Purchase(InAppRow row, const std::string& context, OnPurchase purchaseFinishedAction) {
    if (Busy()) return;
    // Only one of the two callbacks is set at a time: the other is cleared, because later steps
    // choose the form of the answer by testing _onPurchaseEnds.
    _purchaseFinishedAction = std::move(purchaseFinishedAction);
    _onPurchaseEnds = nullptr;
    CommonPurchase(std::move(row), context);
}

void InAppSystem::Purchase(InAppRow row, const std::string& context, OnPurchaseEnds onPurchaseEnds) {
    if (Busy()) return;
    _onPurchaseEnds = std::move(onPurchaseEnds);
    _purchaseFinishedAction = nullptr;
    CommonPurchase(std::move(row), context);
}

void InAppSystem::CommonPurchase(InAppRow row, const std::string& context) {
    inApp = std::move(row);
    _context = context;
    const NativeInApp* product = nullptr;
    if (!inApp)
        Log::Error("#InApp# A purchase without an in-app row fails");
    else if (!_nativeInAppSystem || !_nativeInAppSystem->areNativeInAppsLoaded())
        Log::Warning("#InApp# The store's products are not loaded: the purchase of \"" + inApp->id + "\" fails");
    else if (product = _nativeInAppSystem->FindNativeInApp(inApp->sku); !product)
        Log::Error("#InApp# The in-app row \"" + inApp->id + "\" names the store product \"" + inApp->sku +
                   "\", which the store does not sell: the purchase fails");
    if (!product) {
        lastPurchaseResult = PURCHASE_RESULT::ERROR;
        StoreEnded(PURCHASE_RESULT::ERROR);
        return;
    }
    // Set before the store is asked, so that an answer arriving at once overwrites it and is not
    // overwritten by it.
    lastPurchaseResult = PURCHASE_RESULT::IN_PROCESS;
    if (RestartManager* restarts = Restarts()) {
        restarts->SetInactivityCheckDisabled(true);
        // Records that this purchase switched the check off, so that SwitchInactivityCheckOn
        // leaves the check alone after a purchase that failed before this point.
        inactivityCheckOff = true;
    }
    if (_analyticsProvider)
        _analyticsProvider->SendEvent(
            Analytics::CheckoutInitiatedEvent(inApp->code, inApp->id, product->priceValue, product->currencyCode));
    _nativeInAppSystem->Purchase(inApp->sku, [this, alive = aliveHandle()](PURCHASE_RESULT result) {
        if (!alive.expired()) StoreEnded(result);
    });
}

void InAppSystem::StoreEnded(PURCHASE_RESULT result) {
    // Paid is not yet granted: lastPurchaseResult stays IN_PROCESS until the server has answered.
    if (result == PURCHASE_RESULT::SUCCESS) {
        SendBuyInApp();
        return;
    }
    // A buyer who expects a call gets one even though nothing was sent, with the store's result
    // translated: a cancel arrives as result -1.
    if (_onPurchaseEnds) {
        std::shared_ptr<CallInApp> call = MakeUnsentCall();
        call->result = ResultCodeOf(result);
        EndWithCall(*call);
    } else {
        EndWithResult(result);
    }
}

std::shared_ptr<CallInApp> InAppSystem::MakeUnsentCall() {
    std::shared_ptr<CallInApp> call = _callFactory ? _callFactory->Create<CallInApp>() : nullptr;
    // Never sent: it only carries the result.
    return call ? call : std::make_shared<CallInApp>();
}

std::shared_ptr<CallInApp> InAppSystem::MakeCall(const InAppStaticModel& row, const NativePurchase& purchase) {
    std::shared_ptr<CallInApp> call = _callFactory ? _callFactory->Create<CallInApp>() : nullptr;
    if (!call) {
        Log::Error("#InApp# The \"Buy/InApp\" call cannot be made");
        return nullptr;
    }
    SetPurchaseParameters(*call, row, purchase, *_nativeInAppSystem);
    return call;
}

void InAppSystem::SetPurchaseParameters(CallInApp& call, const InAppStaticModel& row, const NativePurchase& purchase,
                                        const INativeInAppSystem& store) {
    call.SetInApp(row.id);
    call.SetReceipt(purchase.receipt);
    call.SetIdfa(GetIDFA());
    // A resent purchase can come before the products are loaded; the price, its text and the
    // currency are then left off and the call still goes out.
    if (const NativeInApp* product = store.FindNativeInApp(purchase.sku)) {
        call.SetQuantity(DeviceNumberText(product->priceValue));
        call.SetQuantityStrign(product->storePrice);
        call.SetCurrencyCode(product->currencyCode);
    }
    call.SetPackName(row.id);
    if (!purchase.signature.empty()) call.SetKey(purchase.signature);
}

void InAppSystem::SendBuyInApp() {
    // Remembered before the call, because ResendPending skips this transaction: otherwise, if the
    // store listed the same purchase as pending meanwhile, it would go to the server twice.
    delivering = _nativeInAppSystem->lastPurchase();
    std::shared_ptr<CallInApp> call = MakeCall(*inApp, delivering);
    if (!call) {
        // Left with the store: delivered at the next start.
        delivering = {};
        if (_onPurchaseEnds) {
            std::shared_ptr<CallInApp> failed = MakeUnsentCall();
            failed->result = RESULT_FATAL_ERROR;
            EndWithCall(*failed);
        } else {
            EndWithResult(PURCHASE_RESULT::ERROR);
        }
        return;
    }
    const auto alive = aliveHandle();
    // Both answers empty `delivering` first, and use inApp and _context before the purchase ends:
    // the buyer's callback may start another purchase, which replaces those two fields.
    call->Call(
        [this, alive](CallBase& answered) {
            if (alive.expired()) return;
            const NativePurchase purchase = std::exchange(delivering, {});
            SendPurchaseAnalytics(*inApp, _context, purchase);
            _nativeInAppSystem->ConfirmPurchase(purchase);
            if (_onPurchaseEnds)
                EndWithCall(static_cast<CallInApp&>(answered));
            else
                EndWithResult(PURCHASE_RESULT::SUCCESS);
        },
        [this, alive](CallBase& answered) {
            if (alive.expired()) return;
            const NativePurchase purchase = std::exchange(delivering, {});
            // Only a final refusal is confirmed to the store; in the other case the emptied
            // `delivering` lets a later ResendPending pick the purchase up.
            if (RefusedForGood(answered)) {
                Log::Error("#InApp# The server refused the purchase of \"" + inApp->id + "\" for good (error " +
                           std::to_string(answered.errorCode) + "): the store purchase is closed");
                _nativeInAppSystem->ConfirmPurchase(purchase);
            } else {
                Log::Warning("#InApp# The server did not grant the purchase of \"" + inApp->id + "\" (result " +
                             std::to_string(answered.result) + ", error " + std::to_string(answered.errorCode) +
                             "): it stays with the store and is sent again at the next start");
            }
            if (_onPurchaseEnds)
                EndWithCall(static_cast<CallInApp&>(answered));
            else
                EndWithResult(PURCHASE_RESULT::ERROR);
        });
}

bool InAppSystem::RefusedForGood(const CallBase& call) {
    // Both conditions must hold, so a missing reply or an error with another code leaves a paid
    // purchase open for another attempt.
    return call.result == RESULT_CALL_ERROR && (call.errorCode == tamsel::ErrorCodes::InAppNotFound ||
                                                call.errorCode == tamsel::ErrorCodes::InAppInvalidReceipt);
}

void InAppSystem::SwitchInactivityCheckOn() {
    if (!inactivityCheckOff) return;
    inactivityCheckOff = false;
    // Also counts as the player's last touch.
    if (RestartManager* restarts = Restarts()) restarts->SetInactivityCheckDisabled(false);
}

void InAppSystem::EndWithCall(CallInApp& call) {
    SwitchInactivityCheckOn();
    lastPurchaseResult = ResultOfCode(call.result);
    // The callback is moved out and cleared before it runs, and after the result is set: it may
    // buy again, which needs Busy to give false and stores a new callback that clearing afterwards
    // would wipe.
    OnPurchaseEnds callback = std::move(_onPurchaseEnds);
    _onPurchaseEnds = nullptr;
    if (callback) callback(call);
}

void InAppSystem::EndWithResult(PURCHASE_RESULT result) {
    SwitchInactivityCheckOn();
    lastPurchaseResult = result;
    OnPurchase callback = std::move(_purchaseFinishedAction);
    _purchaseFinishedAction = nullptr;
    if (callback) callback(result);
}

void InAppSystem::SendPurchaseAnalytics(const InAppStaticModel& row, const std::string& context,
                                        const NativePurchase& purchase) const {
    if (!_analyticsProvider) return;
    _analyticsProvider->SendEvent(Analytics::DesignEvent(row.id, {}, {context, "InApp"}));
    // Without a loaded product there is no price to report, so the BusinessEvent is skipped while
    // the other events still go out.
    if (const NativeInApp* product = _nativeInAppSystem->FindNativeInApp(purchase.sku))
        _analyticsProvider->SendEvent(Analytics::BusinessEvent(row.code, row.id, product->priceValue,
                                                               product->storePrice, product->currencyCode, context,
                                                               purchase.receipt, purchase.signature));
    const int slots = row.GetResourcesCount();
    for (int slot = 0; slot < slots; ++slot) {
        const std::string resource = row.GetResourceType(slot);
        const int amount = row.GetResourceAmount(slot);
        // Unused slots are passed over: with 100 of "gems", 5 of "-" and 0 of "gold", only the
        // first is reported as an addition.
        if (amount > 0 && !resource.empty() && resource != "-")
            _analyticsProvider->SendEvent(
                Analytics::ResourceEvent(Analytics::ResourceEvent::EType::Addition, context, row.id, amount, resource));
    }
}

// Purchases of earlier runs.

InAppSystem::InAppRow InAppSystem::RowOfSku(const std::string& sku) const {
    if (!_gameData) return nullptr;
    for (const std::string& id : _gameData->InApps())
        if (std::shared_ptr<InAppStaticModel> row = _gameData->GetInApp(id); row && row->sku == sku) return row;
    return nullptr;
}

// The pointer leads into the vector and is good only until `restores` grows or shrinks, so the
// answers in Resend keep the transaction id and look the entry up anew.
InAppSystem::Restore* InAppSystem::FindRestore(const std::string& transactionId) {
    auto found = std::find_if(restores.begin(), restores.end(),
                              [&](const Restore& r) { return r.purchase.transactionId == transactionId; });
    return found == restores.end() ? nullptr : &*found;
}

void InAppSystem::ResendPending() {
    if (!ready || !_nativeInAppSystem) return;
    // A copy: an answer that comes at once confirms, and so removes, what is walked.
    const std::vector<NativePurchase> pending = _nativeInAppSystem->pendingPurchases();
    for (const NativePurchase& purchase : pending) {
        // This runs again each time the store reports a purchase, so transactions already listed
        // are skipped, whatever their state, along with the one SendBuyInApp is delivering.
        if (FindRestore(purchase.transactionId) || purchase.transactionId == delivering.transactionId) continue;
        Restore restore{purchase, RowOfSku(purchase.sku), RestoreState::Sending};
        if (!restore.row) {
            Log::Error("#InApp# A paid purchase of \"" + purchase.sku +
                       "\" from an earlier run names no in-app row: it stays with the store");
            restore.state = RestoreState::NoRow;
            // Kept in the list so that the error is logged once per start and not at each report;
            // Initialize drops the entry to try it again.
            restores.push_back(std::move(restore));
            continue;
        }
        restores.push_back(std::move(restore));
        // The entry is stored first, since an answer may come within Resend and searches
        // `restores` for it; the one just added has the last index.
        Resend(restores.size() - 1);
    }
}

void InAppSystem::Resend(std::size_t index) {
    Restore& restore = restores[index];
    std::shared_ptr<CallInApp> call = MakeCall(*restore.row, restore.purchase);
    if (!call) {
        restore.state = RestoreState::Failed;
        return;
    }
    Log::Info("#InApp# A paid purchase of \"" + restore.row->id + "\" from an earlier run is sent to the server again");
    ++resent;
    const std::string transactionId = restore.purchase.transactionId;
    const auto alive = aliveHandle();
    call->Call(
        [this, alive, transactionId](CallBase&) {
            if (alive.expired()) return;
            Restore* granted = FindRestore(transactionId);
            if (!granted) return;
            // Not yet confirmed: the purchase waits as Granted until a listener exists, and if the
            // run ends first the store still holds it.
            granted->state = RestoreState::Granted;
            SendPurchaseAnalytics(*granted->row, RestoreContext, granted->purchase);
            HandOverGranted();
        },
        [this, alive, transactionId](CallBase& answered) {
            if (alive.expired()) return;
            Restore* failed = FindRestore(transactionId);
            if (!failed) return;
            if (RefusedForGood(answered)) {
                Log::Error("#InApp# The server refused for good (error " + std::to_string(answered.errorCode) +
                           ") a paid purchase of \"" + failed->row->id + "\" from an earlier run: it is closed");
                // Copied before the erase, which destroys the entry `failed` points to, while
                // ConfirmPurchase still needs the purchase.
                const NativePurchase purchase = failed->purchase;
                std::erase_if(restores, [&](const Restore& r) { return r.purchase.transactionId == transactionId; });
                _nativeInAppSystem->ConfirmPurchase(purchase);
                return;
            }
            Log::Warning("#InApp# A paid purchase of \"" + failed->row->id +
                         "\" from an earlier run was not granted again: it stays with the store until the next start");
            failed->state = RestoreState::Failed;
        });
}

void InAppSystem::SetRestoredPurchaseListener(IRestoredPurchaseListener* listener) {
    restoredListener = listener;
    HandOverGranted();
}

void InAppSystem::HandOverGranted() {
    if (!restoredListener) return;
    // Granted entries leave `restores` before the listener runs, so a nested call finds none of
    // them to deliver twice and cannot disturb the walk.
    std::vector<Restore> granted;
    for (auto it = restores.begin(); it != restores.end();) {
        if (it->state == RestoreState::Granted) {
            granted.push_back(std::move(*it));
            it = restores.erase(it);
        } else {
            ++it;
        }
    }
    for (const Restore& restore : granted) {
        Log::Info("#InApp# A paid purchase of \"" + restore.row->id + "\" from an earlier run is delivered");
        if (restoredListener) restoredListener->OnPurchaseRestored(*restore.row);
        // Comes last, so that a run that ends while the listener works leaves the purchase with
        // the store, to be handed back.
        _nativeInAppSystem->ConfirmPurchase(restore.purchase);
    }
}

std::size_t InAppSystem::RestoresUnderWay() const {
    return static_cast<std::size_t>(std::count_if(restores.begin(), restores.end(), [](const Restore& r) {
        // Failed and NoRow entries rest until the next Initialize and do not count: one entry each
        // of Sending, Granted, Failed and NoRow gives 2.
        return r.state == RestoreState::Sending || r.state == RestoreState::Granted;
    }));
}

void InAppSystem::OnDestroy() {
    // Answers may still arrive after this; with the callbacks and the listener empty, EndWithCall,
    // EndWithResult and HandOverGranted reach nobody.
    _purchaseFinishedAction = nullptr;
    _onPurchaseEnds = nullptr;
    restoredListener = nullptr;
}

} // namespace Tamsel::Core::InApp
