/*
 * Starts play and then registers the listener for restored purchases, if both optional in-app
 * services were found. With either one missing, the step still starts the game and completes.
 */
#include "Game/Tasks/TaskStartGame.h"

#include "Core/Game/InApp/IInAppSystem.h"
#include "Core/Game/InApp/IRestoredPurchaseListener.h"
#include "Game/Root/GameSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskStartGame::Inject(Platform::DI::DiContainer& container) {
    GameSystemTask::Inject(container);
    inApps = container.TryResolve<Core::InApp::IInAppSystem>();
    restoredPurchases = container.TryResolve<Core::InApp::IRestoredPurchaseListener>();
}

void TaskStartGame::DoStart() {
    gameSystem->StartGame();
    if (inApps && restoredPurchases) {
        inApps->SetRestoredPurchaseListener(restoredPurchases);
        listening = true;
    }
    Complete();
}

void TaskStartGame::OnDestroy() {
    // The flag shows that this step set the listener, so a step that never did leaves the in-app
    // system's listener alone.
    if (listening && inApps) inApps->SetRestoredPurchaseListener(nullptr);
    listening = false;
}

} // namespace Tamsel::Brovan::Game::Tasks
