/*
 * Drives the splash screen once on start and, independently of that, turns login errors from the
 * message bus into popups. The subscription is made on injection, before the step is started, and
 * the subscribed flag ties it to exactly one removal, whether OnDestroy or the destructor gets
 * there first.
 */
#include "BaseGame/Tasks/TaskRefreshSplashScreen.h"

#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>

namespace Tamsel::Game::Tasks {

using Platform::Engine::Log;

TaskRefreshSplashScreen::~TaskRefreshSplashScreen() {
    // Destroyed without having woken: OnDestroy did not run.
    Unsubscribe();
}

void TaskRefreshSplashScreen::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    // The reference set in the scene is overwritten only by a real binding, so a container without
    // a splash screen leaves it usable.
    if (UI::SplashScreen* bound = container.TryResolve<UI::SplashScreen>()) splashScreen = bound;
    _messageBus = container.TryResolve<Messaging::IMessageBus>();
}

void TaskRefreshSplashScreen::OnInjected() {
    for (Core::UI::Menu* popup :
         {static_cast<Core::UI::Menu*>(_newVersionPopup.Get()), static_cast<Core::UI::Menu*>(_errorPopup.Get())}) {
        if (!popup) continue;
        popup->Initialize();
        popup->HideInstantly();
    }
    // A second injection must not subscribe again, or one login error would be answered twice.
    if (subscribed || !_messageBus) return;
    _messageBus->Subscribe(this, &TaskRefreshSplashScreen::OnLoginError);
    subscribed = true;
}

void TaskRefreshSplashScreen::Unsubscribe() {
    // The flag is set only where a bus was present, so past this check the bus pointer needs no
    // test of its own.
    if (!subscribed) return;
    subscribed = false;
    _messageBus->UnSubscribe(this, &TaskRefreshSplashScreen::OnLoginError);
}

void TaskRefreshSplashScreen::OnDestroy() { Unsubscribe(); }

void TaskRefreshSplashScreen::DoStart() {
    UI::SplashScreen* splash = splashScreen.Get();
    if (!splash) {
        Log::Error("#Tasks# " + ToString() + " has no splash screen: the game scene is not entered from here");
        Complete();
        return;
    }
    splash->Initialize();
    splash->HideInstantly();
    splash->Show();
    splash->GainFocus();
    splash->OnEnterButtonClick();
    Complete();
}

void TaskRefreshSplashScreen::OnLoginError(const Core::LoginErrorEvent& loginError) {
    const int code = loginError.errorCode;
    if (code == tamsel::ErrorCodes::None) return;
    // This branch returns even without an update popup, so an outdated client is not shown the
    // general error popup instead.
    if (code == tamsel::ErrorCodes::ClientVersionRequireUpdate) {
        if (Core::UI::NewVersionPopup* popup = _newVersionPopup.Get()) {
            popup->Show();
            popup->GainFocus();
        } else {
            Log::Warning("#Tasks# " + ToString() + " has no update popup to show");
        }
        return;
    }
    if (Core::UI::LoginErrorPopup* popup = _errorPopup.Get()) {
        popup->SetData(code);
        popup->Show();
        popup->GainFocus();
    } else {
        Log::Warning("#Tasks# " + ToString() + " has no login error popup to show code " + std::to_string(code));
    }
}

} // namespace Tamsel::Game::Tasks
