#pragma once

#include "Game/Tasks/GameSystemTask.h"

namespace Tamsel::Core::InApp {
class IInAppSystem;
class IRestoredPurchaseListener;
} // namespace Tamsel::Core::InApp

namespace Tamsel::Brovan::Game::Tasks {

// Starts play on the game root, then hands the in-app purchases the game's listener for the packs of earlier
// runs that the server grants now (taken back when the step goes with its scene); completes.
class TaskStartGame : public GameSystemTask {
public:
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void OnDestroy() override;

private:
    Core::InApp::IInAppSystem* inApps = nullptr;
    Core::InApp::IRestoredPurchaseListener* restoredPurchases = nullptr;
    bool listening = false;
};

} // namespace Tamsel::Brovan::Game::Tasks
