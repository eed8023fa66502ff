#pragma once

#include "Game/Purchases/InAppData.h"
#include "Game/Purchases/InGameData.h"

#include <functional>
#include <memory>
#include <string>

namespace Tamsel::Core::Game::Base::Model {
struct InGameStaticModel;
}

namespace Tamsel::Brovan::Game::Purchases {

// The one door through which features and menus spend gems on the server and buy packs and offers. Each runs
// behind the loading popup; every callback is optional, takes nothing and runs later, on the main thread, once
// the popup is gone. The server grants what was bought through its reply.
//
// A purchase ends by the result code of its call: 1 (granted) runs successResponse and forces a remote save,
// 2 (refused by the store or the server) failResponse, -1 (cancelled in the store) cancelResponse and a forced
// remote save; -2 (purchasing unavailable) and 0 (no reply from the server) run nothing.
class IPurchasesService {
public:
    virtual ~IPurchasesService() = default;
    // Spends `amount` gems on the server; the server's reply carries the gems left.
    virtual void SpendGems(int amount, std::function<void()> successResponse,
                           std::function<void()> failResponse = {}) = 0;
    // Buys a real-money pack. A request whose row the game data lacks fails at once, reaching neither the store
    // nor the server. One asked for while another pack is being bought is ignored: none of its callbacks runs.
    virtual void PurchaseInApp(const InAppData& inAppData, std::function<void()> successResponse,
                               std::function<void()> failResponse, std::function<void()> cancelResponse) = 0;
    // Buys an offer paid with premium currency, as PurchaseInApp does a pack.
    virtual void PurchaseInGame(const InGameData& inGameData, std::function<void()> successResponse,
                                std::function<void()> failResponse, std::function<void()> cancelResponse) = 0;
    // The price text of a pack: the store's for a loaded product of that id, else the pseudo-price and "$" of
    // the in-app row of that id ("5$"), else "-".
    virtual std::string GetInAppPrice(const std::string& inAppSKU) const = 0;
    // The in-game row of that id, or null.
    virtual std::shared_ptr<const Core::Game::Base::Model::InGameStaticModel> GetInGame(
        const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Game::Purchases
