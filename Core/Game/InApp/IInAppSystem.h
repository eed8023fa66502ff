#pragma once

#include "Core/Game/InApp/PURCHASE_RESULT.h"

#include <functional>
#include <memory>
#include <string>

namespace Tamsel::Core {
class CallInApp;
}
namespace Tamsel::Core::Game::Base::Model {
struct InAppStaticModel;
}

namespace Tamsel::Core::InApp {

class IRestoredPurchaseListener;

// The finished "Buy/InApp" call of a purchase: its `result` is 1 (granted), 2 (refused by the store or the
// server), -1 (cancelled in the store), -2 (purchasing unavailable) or 0 (no reply from the server).
using OnPurchaseEnds = std::function<void(CallInApp&)>;

// One real-money purchase at a time, from the store to the game server's grant.
class IInAppSystem {
public:
    virtual ~IInAppSystem() = default;

    // The row being bought (the last one), or null.
    virtual const Game::Base::Model::InAppStaticModel* InApp() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    // Buys the row's store product. Ignored, without an answer, while a purchase is IN_PROCESS; otherwise the
    // callback is called once. A null row ends at once as a failure.
    virtual void Purchase(std::shared_ptr<const Game::Base::Model::InAppStaticModel> inApp, const std::string& context,
                          OnPurchase purchaseFinishedAction) = 0;
    virtual void Purchase(std::shared_ptr<const Game::Base::Model::InAppStaticModel> inApp, const std::string& context,
                          OnPurchaseEnds onPurchaseEnds) = 0;
    // Ready for purchases; the paid purchases the store holds from earlier runs are sent to the server again.
    virtual void Initialize() = 0;
    // Who finishes a restored purchase on the device; null while the game does not play. A purchase granted
    // before one is set waits for it.
    virtual void SetRestoredPurchaseListener(IRestoredPurchaseListener* listener) = 0;
};

} // namespace Tamsel::Core::InApp
