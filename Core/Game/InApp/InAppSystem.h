#pragma once

#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Core {
class CallBase;
class CallFactory;
class CallInApp;
class RestartManager;
} // namespace Tamsel::Core
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}

namespace Tamsel::Core::InApp {

// Carries one real-money purchase from the request to its end: the store layer buys the row's store product,
// the store's proof goes to the game server ("Buy/InApp"), which grants the pack through its reply, and the
// purchase is reported to analytics. The restart for inactivity is off while a purchase is in the store or on
// its way to the server.
//
// No paid purchase is lost: the store purchase is confirmed only once the server has answered for it (granted,
// or refused for good: the row or the receipt refused), else it stays with the store. At the next start each
// such purchase the store hands back is sent again for the row whose `sku` it names; one refused for good is
// confirmed; one granted waits for the restored-purchase listener, which the game sets once it plays, is
// handed to it and then confirmed. Its analytics go with the context "Restore".
//
// Also the device's two ids that the server calls send.
class InAppSystem : public Platform::Engine::Component, public Platform::DI::IInjectable, public IInAppSystem {
public:
    using Interfaces = Platform::DI::InterfaceList<IInAppSystem>;
    using InAppRow = std::shared_ptr<const Game::Base::Model::InAppStaticModel>;
    static constexpr const char* RestoreContext = "Restore";

    // The device's advertising id; the device model instead when ad tracking is limited or the id is empty.
    static std::string GetIDFA();
    // The device's unique identifier as the engine reports it.
    static std::string GetIDFV();
    // Every parameter of "Buy/InApp" for a paid purchase of the row.
    static void SetPurchaseParameters(CallInApp& call, const Game::Base::Model::InAppStaticModel& row,
                                      const NativePurchase& purchase, const INativeInAppSystem& store);
    // The server will never grant it: the row or the receipt refused. The store purchase is then closed.
    static bool RefusedForGood(const CallBase& call);

    void Inject(Platform::DI::DiContainer& container) override;
    // For tests: the collaborators by hand.
    void InjectDependencies(INativeInAppSystem* nativeInAppSystem, Analytics::IAnalyticsProvider* analytics,
                            RestartManager* restartManager, CallFactory* callFactory,
                            const Game::Base::Model::IGameStaticModel* gameData);

    const Game::Base::Model::InAppStaticModel* InApp() const override { return inApp.get(); }
    PURCHASE_RESULT LastPurchaseResult() const override { return lastPurchaseResult; }
    void Purchase(InAppRow row, const std::string& context, OnPurchase purchaseFinishedAction) override;
    void Purchase(InAppRow row, const std::string& context, OnPurchaseEnds onPurchaseEnds) override;
    void Initialize() override;
    void SetRestoredPurchaseListener(IRestoredPurchaseListener* listener) override;

    // The purchases of earlier runs being sent again, or granted and waiting for the listener.
    std::size_t RestoresUnderWay() const;
    // The purchases of earlier runs sent to the server again in this run.
    int ResentCount() const { return resent; }

protected:
    void OnDestroy() override;

private:
    enum class RestoreState { Sending, Granted, Failed, NoRow };
    struct Restore {
        NativePurchase purchase;
        InAppRow row;
        RestoreState state = RestoreState::Sending;
    };

    // A purchase in process: the new one is refused (logged).
    bool Busy() const;
    void CommonPurchase(InAppRow row, const std::string& context);
    void StoreEnded(PURCHASE_RESULT result);
    void SendBuyInApp();
    std::shared_ptr<CallInApp> MakeCall(const Game::Base::Model::InAppStaticModel& row, const NativePurchase& purchase);
    std::shared_ptr<CallInApp> MakeUnsentCall();
    void EndWithCall(CallInApp& call);
    void EndWithResult(PURCHASE_RESULT result);
    void SwitchInactivityCheckOn();
    void SendPurchaseAnalytics(const Game::Base::Model::InAppStaticModel& row, const std::string& context,
                               const NativePurchase& purchase) const;
    RestartManager* Restarts();
    InAppRow RowOfSku(const std::string& sku) const;
    void ResendPending();
    void Resend(std::size_t index);
    Restore* FindRestore(const std::string& transactionId);
    void HandOverGranted();

    Platform::DI::DiContainer* container = nullptr;
    INativeInAppSystem* _nativeInAppSystem = nullptr;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;
    RestartManager* _restartManager = nullptr;
    CallFactory* _callFactory = nullptr;
    const Game::Base::Model::IGameStaticModel* _gameData = nullptr;

    PURCHASE_RESULT lastPurchaseResult = PURCHASE_RESULT::ERROR;
    InAppRow inApp;
    std::string _context;
    OnPurchase _purchaseFinishedAction;
    OnPurchaseEnds _onPurchaseEnds;
    bool inactivityCheckOff = false;
    // The paid purchase of the running flow while its proof is on its way to the server.
    NativePurchase delivering;
    std::vector<Restore> restores;
    IRestoredPurchaseListener* restoredListener = nullptr;
    bool ready = false;
    int resent = 0;
};

} // namespace Tamsel::Core::InApp
