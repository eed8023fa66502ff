#pragma once

#include "Core/Game/InApp/IInGameSystem.h"
#include "Platform/DI/Lifecycle.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Core {
class CallBase;
class CallFactory;
class CallInGame;
} // namespace Tamsel::Core

namespace Tamsel::Core::InApp {

// The finished "Buy/InGame" call of a purchase: its `result` is 1 (granted), 2 (refused by the server: no such
// offer, not enough of the resource paid) or 0 (no reply).
using OnInGamePurchaseEnds = std::function<void(CallInGame&)>;

// Buys an offer paid with a resource the server holds: one "Buy/InGame" call, in which the server takes the
// price and grants the result through its reply, then analytics and the result. Nothing changes on the device
// but what the reply brings.
class InGameSystem : public IInGameSystem {
public:
    using Interfaces = Platform::DI::InterfaceList<IInGameSystem>;
    using InGameRow = std::shared_ptr<const Game::Base::Model::InGameStaticModel>;

    InGameSystem(CallFactory* callFactory, Analytics::IAnalyticsProvider* analytics)
        : _callFactory(callFactory), _analyticsProvider(analytics) {}
    explicit InGameSystem(Platform::DI::DiContainer& container);

    const Game::Base::Model::InGameStaticModel* InGame() const override { return inGame.get(); }
    PURCHASE_RESULT LastPurchaseResult() const override { return lastPurchaseResult; }
    void Purchase(InGameRow row, const std::string& context, OnPurchase purchaseFinishedAction) override;
    void Purchase(InGameRow row, const std::string& context, OnInGamePurchaseEnds onPurchaseEnds);
    void Initialize() override { lastPurchaseResult = PURCHASE_RESULT::SUCCESS; }

private:
    bool Busy() const;
    void Send(InGameRow row, const std::string& context);
    void End(CallInGame& call);
    void SendPurchaseAnalytics(const Game::Base::Model::InGameStaticModel& row) const;

    CallFactory* _callFactory = nullptr;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;

    PURCHASE_RESULT lastPurchaseResult = PURCHASE_RESULT::ERROR;
    InGameRow inGame;
    std::string _context;
    OnPurchase _purchaseFinishedAction;
    OnInGamePurchaseEnds _onPurchaseEnds;
    // A reply that comes after the system is gone tells nobody.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Tamsel::Core::InApp
