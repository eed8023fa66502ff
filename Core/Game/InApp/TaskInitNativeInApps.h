#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core::InApp {

class IInAppSystem;
class IInGameSystem;
class INativeInAppSystem;
class ISalesSystem;

// Starts the store layer and then the purchase systems on it: the in-app purchases, the sales, then the in-game
// purchases. Runs again
// when the boot runs again. It completes once the store is asked to start, before the store answers, so the
// first purchases of a session may find the products not loaded yet.
class TaskInitNativeInApps : public Core::Task {
public:
    INativeInAppSystem* _nativeInAppSystem = nullptr;
    IInAppSystem* _inAppSystem = nullptr;
    ISalesSystem* _salesSystem = nullptr;
    IInGameSystem* _inGameSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void DoStop() override { ++run; }

private:
    int run = 0;
};

} // namespace Tamsel::Core::InApp
