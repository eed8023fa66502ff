/*
 * Runs one store purchase at a time around `_lastPurchaseResult`: Purchase makes an attempt, the
 * store kind writes its answer into the result, and the Wait routine reads it, then tries again or
 * ends through Finish. Purchases of earlier runs take a separate path: HandedBack lists them and
 * tells the listener, and ConfirmPurchase takes them off the list and closes them with the store.
 * Initialize has to come before the first purchase, as it fetches the retry limit, the analytics
 * and the restart manager from the injected container.
 */
#include "Core/Game/InApp/NativeInAppSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"

#include <algorithm>

namespace Tamsel::Core::InApp {

using Platform::Engine::Log;

const char* ToString(PURCHASE_RESULT result) {
    switch (result) {
    case PURCHASE_RESULT::ERROR: return "ERROR";
    case PURCHASE_RESULT::IN_PROCESS: return "IN_PROCESS";
    case PURCHASE_RESULT::SUCCESS: return "SUCCESS";
    case PURCHASE_RESULT::CANCEL: return "CANCEL";
    case PURCHASE_RESULT::PURCHASING_UNAVAILABLE: return "PURCHASING_UNAVAILABLE";
    }
    return "ERROR";
}

void NativeInAppSystem::Inject(Platform::DI::DiContainer& container) { _container = &container; }

Platform::Async::Task<> NativeInAppSystem::Initialize() {
    // The flag is set only when there is a container, so a call before Inject does not use up the
    // one-time setup. Later calls leave the product tables alone.
    if (!initializedOnce && _container) {
        initializedOnce = true;
        if (const InAppSettings* given = _container->TryResolve<InAppSettings>())
            _settings = *given;
        else
            Log::Error("#InApp# No in-app settings are bound: the store layer keeps its defaults");
        _analytics = _container->TryResolve<Analytics::IAnalyticsProvider>();
        _nativeInApps.clear();
        _nativeSubcriptions.clear();
    }
    // The restart manager is made after the store's objects; it is there once the boot runs.
    if (_container && !_restartManager) _restartManager = _container->TryResolve<RestartManager>();
    // A purchase open across a restart of the boot goes on.
    if (_lastPurchaseResult != PURCHASE_RESULT::IN_PROCESS) _lastPurchaseResult = PURCHASE_RESULT::ERROR;
    return Platform::Async::Task<>::Completed();
}

void NativeInAppSystem::Purchase(const std::string& sku, OnPurchase callback) {
    if (_lastPurchaseResult == PURCHASE_RESULT::IN_PROCESS) {
        Log::Warning("#InApp# A purchase of \"" + sku + "\" is refused: the purchase of \"" + _lastPurchaseSku +
                     "\" is still open");
        if (callback) callback(PURCHASE_RESULT::ERROR);
        return;
    }
    _lastPurchaseSku = sku;
    SendClientEvent("Start");
    _purchaseCallback = std::move(callback);
    _tries = 0;
    paid = false;
    Attempt();
    // Only one Wait may look at the shared result; a second would attempt or finish the same
    // purchase again.
    Platform::Routines::StopRoutine(*this, waitRoutine);
    waitRoutine = {};
    // A purchase started from within StartRoutine raises the serial and stores its own handle,
    // which this outer call must then not replace.
    const int serial = ++purchaseSerial;
    Platform::Routines::RoutineHandle started = Platform::Routines::StartRoutine(*this, Wait());
    // The first look may have ended the purchase, and its callback started the next one.
    if (serial == purchaseSerial) waitRoutine = started;
}

void NativeInAppSystem::Attempt() {
    ++_tries;
    // Switched off before the store is asked, so the check is already off if the purchase takes
    // the player out of the game.
    if (_restartManager) _restartManager->isMinimizedCheckDisabled = true;
    SendClientEvent("Try");
    DoPurchase(_lastPurchaseSku);
}

Platform::Routines::Routine NativeInAppSystem::Wait() {
    while (true) {
        switch (_lastPurchaseResult) {
        case PURCHASE_RESULT::IN_PROCESS: co_await Platform::Routines::NextFrame{}; break;
        case PURCHASE_RESULT::ERROR:
            // The count includes the first attempt: with maxPurchaseTries 2, failures at `_tries`
            // 1 and 2 each lead to another attempt, and the failure at 3 ends the purchase. The
            // `break` only leaves the switch, so the new result is looked at without waiting a
            // frame.
            if (!paid && _tries <= _settings.maxPurchaseTries) {
                Attempt();
                break;
            }
            SendClientEvent("Failed");
            Finish();
            co_return;
        case PURCHASE_RESULT::SUCCESS:
            SendClientEvent("Success");
            Finish();
            co_return;
        case PURCHASE_RESULT::CANCEL:
            SendClientEvent("Canceled");
            Finish();
            co_return;
        // Ends at once, with no further attempt and no client event.
        case PURCHASE_RESULT::PURCHASING_UNAVAILABLE: Finish(); co_return;
        }
    }
}

void NativeInAppSystem::Finish() {
    // The callback is taken out first because it may call Purchase, which stores a new one in the
    // same member.
    OnPurchase callback = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    Platform::Routines::StartRoutine(*this, EnableMinimizedCheckNextFrame());
    if (callback) callback(_lastPurchaseResult);
}

Platform::Routines::Routine NativeInAppSystem::EnableMinimizedCheckNextFrame() {
    co_await Platform::Routines::NextFrame{};
    // Not while the next purchase is open.
    if (_restartManager && _lastPurchaseResult != PURCHASE_RESULT::IN_PROCESS)
        _restartManager->isMinimizedCheckDisabled = false;
}

void NativeInAppSystem::SendClientEvent(const char* step) const {
    if (!_analytics) return;
    std::map<std::string, std::string> parameters{{"sku", _lastPurchaseSku}};
    if (std::string_view(step) == "Try") parameters["tries"] = std::to_string(_tries);
    _analytics->SendEvent(Analytics::DesignEvent(_lastPurchaseSku, std::move(parameters), {"InApps", "Client", step}));
}

void NativeInAppSystem::Paid(NativePurchase purchase) {
    paid = true;
    _lastPurchase = std::move(purchase);
    _lastPurchaseResult = PURCHASE_RESULT::SUCCESS;
}

// `paid` makes Wait end with "Failed" even while attempts remain, since another attempt could
// charge the player twice. `_lastPurchase` is not touched.
void NativeInAppSystem::PaidUnreadable() {
    paid = true;
    _lastPurchaseResult = PURCHASE_RESULT::ERROR;
}

void NativeInAppSystem::HandedBack(NativePurchase purchase) {
    const auto same = [&](const NativePurchase& kept) { return kept.transactionId == purchase.transactionId; };
    if (std::any_of(_pendingPurchases.begin(), _pendingPurchases.end(), same)) return;
    // Listed before the listener runs, so that the listener finds it in pendingPurchases().
    _pendingPurchases.push_back(std::move(purchase));
    if (pendingListener) pendingListener();
}

void NativeInAppSystem::ConfirmPurchase(const NativePurchase& purchase) {
    if (purchase.transactionId.empty()) {
        Log::Error("#InApp# A purchase of \"" + purchase.sku + "\" without a transaction cannot be confirmed");
        return;
    }
    // Copied because `purchase` may refer to an element of `_pendingPurchases`, which the erase
    // moves or destroys before DoConfirm needs both strings.
    const std::string sku = purchase.sku;
    const std::string transactionId = purchase.transactionId;
    std::erase_if(_pendingPurchases, [&](const NativePurchase& kept) { return kept.transactionId == transactionId; });
    DoConfirm(sku, transactionId);
}

// Finish and HandedBack test these functions for null, so a late store answer no longer reaches
// the callers.
void NativeInAppSystem::OnDestroy() {
    waitRoutine = {};
    _purchaseCallback = nullptr;
    pendingListener = nullptr;
}

} // namespace Tamsel::Core::InApp
