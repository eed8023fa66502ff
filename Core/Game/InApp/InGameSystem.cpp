/*
 * Sells an offer through a single server call and turns the answer into a result, analytics events
 * and one callback. Both Purchase overloads keep their own callback and clear the other kind, then
 * Send makes the call and End closes it, even when nothing could be sent. `lastPurchaseResult` is
 * the lock: it stays IN_PROCESS from just before the call until End, so the row, context and
 * callback belong to one purchase at a time.
 */
#include "Core/Game/InApp/InGameSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Model/Static/InGameStaticModel.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::InApp {

using Game::Base::Model::InGameStaticModel;
using Platform::Engine::Log;

InGameSystem::InGameSystem(Platform::DI::DiContainer& container)
    : InGameSystem(container.TryResolve<CallFactory>(), container.TryResolve<Analytics::IAnalyticsProvider>()) {}

bool InGameSystem::Busy() const {
    if (lastPurchaseResult != PURCHASE_RESULT::IN_PROCESS) return false;
    Log::Warning("#InGame# A purchase is refused while another is in process");
    return true;
}

void InGameSystem::Purchase(InGameRow row, const std::string& context, OnPurchase purchaseFinishedAction) {
    // A refused caller's callback is dropped without being run; the open purchase keeps its own.
    if (Busy()) return;
    _purchaseFinishedAction = std::move(purchaseFinishedAction);
    _onPurchaseEnds = nullptr;
    Send(std::move(row), context);
}

void InGameSystem::Purchase(InGameRow row, const std::string& context, OnInGamePurchaseEnds onPurchaseEnds) {
    if (Busy()) return;
    _onPurchaseEnds = std::move(onPurchaseEnds);
    _purchaseFinishedAction = nullptr;
    Send(std::move(row), context);
}

void InGameSystem::Send(InGameRow row, const std::string& context) {
    inGame = std::move(row);
    _context = context;
    std::shared_ptr<CallInGame> call = _callFactory ? _callFactory->Create<CallInGame>() : nullptr;
    if (!inGame || !call) {
        if (!inGame)
            Log::Error("#InGame# A purchase without an in-game row fails");
        else
            Log::Error("#InGame# The \"Buy/InGame\" call cannot be made");
        // Never sent: it only carries the result.
        auto failed = std::make_shared<CallInGame>();
        failed->result = inGame ? RESULT_FATAL_ERROR : RESULT_CALL_ERROR;
        End(*failed);
        return;
    }
    // Set before Call, so that an answer arriving inside it is not overwritten by IN_PROCESS.
    lastPurchaseResult = PURCHASE_RESULT::IN_PROCESS;
    call->SetInGame(inGame->id);
    // The weak pointer expires with the system, so it is tested before `this` is used.
    std::weak_ptr<int> alive = life;
    const auto answered = [this, alive](CallBase& done) {
        if (!alive.expired()) End(static_cast<CallInGame&>(done));
    };
    call->Call(answered, answered);
}

void InGameSystem::End(CallInGame& call) {
    const bool granted = call.result == RESULT_OK;
    lastPurchaseResult = granted ? PURCHASE_RESULT::SUCCESS : PURCHASE_RESULT::ERROR;
    // Analytics go before the callbacks, since a callback may start the next purchase, which
    // replaces `inGame` and `_context`.
    if (granted)
        SendPurchaseAnalytics(*inGame);
    else if (inGame)
        Log::Warning("#InGame# The server did not sell \"" + inGame->id + "\" (result " + std::to_string(call.result) +
                     ", error " + std::to_string(call.errorCode) + ")");
    // Both members are emptied before either function runs, so a callback can buy again at once
    // without its new callback being cleared.
    OnPurchase purchaseFinished = std::exchange(_purchaseFinishedAction, nullptr);
    OnInGamePurchaseEnds purchaseEnds = std::exchange(_onPurchaseEnds, nullptr);
    if (purchaseFinished) purchaseFinished(lastPurchaseResult);
    if (purchaseEnds) purchaseEnds(call);
}

// An offer taking 50 of one resource for 200 of another gives a Substraction of 50 and an Addition
// of 200.
void InGameSystem::SendPurchaseAnalytics(const InGameStaticModel& row) const {
    if (!_analyticsProvider) return;
    using Analytics::ResourceEvent;
    _analyticsProvider->SendEvent(Analytics::DesignEvent(row.id, {}, {_context, "InGame"}));
    // Both, whatever the amounts.
    _analyticsProvider->SendEvent(
        ResourceEvent(ResourceEvent::EType::Substraction, _context, row.id, row.amount, row.resource));
    _analyticsProvider->SendEvent(
        ResourceEvent(ResourceEvent::EType::Addition, _context, row.id, row.amount_result, row.result_resource));
}

} // namespace Tamsel::Core::InApp
