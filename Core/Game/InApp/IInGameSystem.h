#pragma once

#include "Core/Game/InApp/PURCHASE_RESULT.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::Model {
struct InGameStaticModel;
}

namespace Tamsel::Core::InApp {

// One purchase at a time of an offer paid with a resource the server holds ("Buy/InGame").
class IInGameSystem {
public:
    virtual ~IInGameSystem() = default;

    // The row being bought (the last one), or null.
    virtual const Game::Base::Model::InGameStaticModel* InGame() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    // Buys the row. Ignored, without an answer, while a purchase is IN_PROCESS; otherwise the callback is called
    // once. A null row ends at once as a failure.
    virtual void Purchase(std::shared_ptr<const Game::Base::Model::InGameStaticModel> inGame,
                          const std::string& context, OnPurchase purchaseFinishedAction) = 0;
    // Ready for purchases.
    virtual void Initialize() = 0;
};

} // namespace Tamsel::Core::InApp
