#pragma once

#include "BaseGame/UI/SplashScreen.h"
#include "Core/Game/Tasks/Task.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"

namespace Tamsel::Messaging {
class IMessageBus;
}

namespace Tamsel::Core {
class LoginErrorEvent;
}

namespace Tamsel::Game::Tasks {

// Shows the splash screen and starts entering the game scene, which the screen follows with its progress bar;
// completes at once. From its injection on, it answers login errors with a popup: the update popup when the
// server wants a newer app (12), nothing for "no error" (99), the error popup otherwise. The login step then
// stays incomplete, so the boot does not go on.
class TaskRefreshSplashScreen : public Core::Task {
public:
    // Injected when the container has one, else as authored.
    Platform::Engine::Ref<UI::SplashScreen> splashScreen;
    Platform::Engine::Ref<Core::UI::NewVersionPopup> _newVersionPopup;
    Platform::Engine::Ref<Core::UI::LoginErrorPopup> _errorPopup;
    Messaging::IMessageBus* _messageBus = nullptr;

    static void DescribeFields(Platform::Fields::Fields<TaskRefreshSplashScreen>& f) {
        Core::Task::DescribeFields(f);
        f("splashScreen", &TaskRefreshSplashScreen::splashScreen);
        f("_newVersionPopup", &TaskRefreshSplashScreen::_newVersionPopup);
        f("_errorPopup", &TaskRefreshSplashScreen::_errorPopup);
    }

    ~TaskRefreshSplashScreen() override;

    void Inject(Platform::DI::DiContainer& container) override;
    // Initialises both popups, hides them at once, and subscribes to login errors.
    void OnInjected() override;

    void OnLoginError(const Core::LoginErrorEvent& loginError);

protected:
    void DoStart() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    bool subscribed = false;
};

} // namespace Tamsel::Game::Tasks
