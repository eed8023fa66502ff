#pragma once

namespace Tamsel::Core::Game::Base::Model {
struct InAppStaticModel;
}

namespace Tamsel::Core::InApp {

// The game's side of a purchase paid in an earlier run whose delivery failed then: the game server has now
// granted it (the reply's resources and dynamic data are applied already), and the game does the rest of
// what a purchase does on the device. Set by the game once it plays.
class IRestoredPurchaseListener {
public:
    virtual ~IRestoredPurchaseListener() = default;
    virtual void OnPurchaseRestored(const Game::Base::Model::InAppStaticModel& inApp) = 0;
};

} // namespace Tamsel::Core::InApp
