/*
 * Runs the sign-in and account linking behind the settings menu's switch as a chain of callbacks.
 * Authenticate shows the loading popup, signs in, then starts hiding the popup while CheckLink
 * asks the server; depending on the answer, UpdateLink follows. The hide and the server's answer
 * can finish in either order, so result popups go through AfterLoadingHidden, which holds them
 * until the hide is done. Each asynchronous callback first checks that the controller still
 * exists.
 */
#include "Game/UI/Settings/SettingsMenuController.h"

#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Server/Account/CallCheckLink.h"
#include "Core/Game/Server/Account/CallUpdateLink.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/User/UserModel.h"
#include "Game/UI/IGenericPopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "packages/support-adapter/Runtime/Primary/IHelpSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Log;
using Platform::Localization::Localization;

void SettingsMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    // Before the menu sets its widgets up with its listener.
    if (menu) menu->SetListener(this);
    // Fills Services by position, so this order has to match its fields. Missing services arrive
    // as null.
    InjectServices({c.TryResolve<Core::CallFactory>(), c.TryResolve<tamsel::authentication::IAuthenticationSystem>(),
                    c.TryResolve<Core::User::UserModel>(), c.TryResolve<Support::IHelpSystem>(),
                    c.TryResolve<Core::RestartManager>(), c.TryResolve<LoadingPopupController>(),
                    c.TryResolve<IGenericPopupController>()});
}

void SettingsMenuController::OnContactButtonClick() {
    if (services.help) services.help->ShowFAQS();
}

void SettingsMenuController::OnGameCenterToggleChangeValue(bool isOn) {
    if (isOn) {
        Log::Info("#SAVEPROGRESS# Authenticating...");
        Authenticate();
        return;
    }
    Log::Info("#SAVEPROGRESS# Loging off...");
    if (services.authentication) services.authentication->SignOff();
}

void SettingsMenuController::Authenticate() {
    if (!services.authentication) {
        Log::Error("#SAVEPROGRESS# There is no sign-in service; nothing is signed in");
        // The player has already moved the switch, so the menu is refreshed to show the real state
        // again.
        if (menu) menu->Refresh();
        return;
    }
    // Lowered before the popup is shown, so that any result arriving from now on waits for the
    // hide.
    loadingHidden = false;
    // The callbacks capture a raw this, which may be gone when they run. The weak pointer expires
    // with the controller, so it has to be tested before any member is touched.
    std::weak_ptr<int> life = alive;
    LoadingPopupController::ShowThen(services.loading, [this, life] {
        if (life.expired()) return;
        services.authentication->Authenticate(
            [this, life](const std::string& accountId) {
                if (life.expired()) return;
                // Drops a popup still waiting from an earlier sign-in, so that this hide does not
                // release it.
                afterHidden = nullptr;
                LoadingPopupController::HideThen(services.loading, [this, life] {
                    if (life.expired()) return;
                    loadingHidden = true;
                    // The slot is emptied before the call, so the action runs once and may itself
                    // queue another without having it wiped.
                    if (auto then = std::exchange(afterHidden, nullptr)) then();
                });
                if (menu) menu->Refresh();
                // The link check starts without waiting for the hide. If the answer comes first,
                // its popup is stored and the hide callback above shows it; if the hide ends
                // first, the popup opens at once.
                CheckLink(accountId);
            },
            [this, life](const std::string& reason) {
                if (life.expired()) return;
                LoadingPopupController::HideThen(services.loading, [this, life] {
                    if (!life.expired()) loadingHidden = true;
                });
                Log::Info("OnSocialConnectButtonClick Authenticate error: " + reason);
                if (menu) menu->Refresh();
            });
    });
}

void SettingsMenuController::CheckLink(const std::string& accountId) {
    auto call = services.calls ? services.calls->Create<Core::CallCheckLink>() : nullptr;
    if (!call) {
        Log::Error("#SAVEPROGRESS# The link check cannot be made; the account is not linked");
        return;
    }
    call->SetId(accountId);
    // The sign-in service needs no null check here or in UpdateLink: both are reached only through
    // Authenticate, which returns early without one.
    call->SetAuthCode(services.authentication->GetServerAuthCode());
    std::weak_ptr<int> life = alive;
    call->Call(
        [this, life](Core::CallBase&) {
            if (!life.expired()) ShowConnectionPopup(ALREADY_LINKED, nullptr);
        },
        [this, life, accountId](Core::CallBase& failed) {
            if (life.expired()) return;
            Log::Info("CheckLink error: " + std::to_string(failed.errorCode));
            // Here a failed call can be the useful answer: 1902 means that nobody holds this
            // platform account yet, so it can be linked. Any other code, such as 500, ends in the
            // log with no popup.
            if (failed.errorCode == SOCIAL_NETWORK_LINK_DOES_NOT_EXIST) UpdateLink(accountId);
        });
}

void SettingsMenuController::UpdateLink(const std::string& accountId) {
    auto call = services.calls ? services.calls->Create<Core::CallUpdateLink>() : nullptr;
    if (!call) {
        Log::Error("#SAVEPROGRESS# The link cannot be made; the account is not linked");
        return;
    }
    call->SetIdUser(services.profile ? services.profile->id_user : std::string());
    call->SetId(accountId);
    call->SetSocialNetwork(services.authentication->SocialNetworkName());
    call->SetAuthCode(services.authentication->GetServerAuthCode());
    std::weak_ptr<int> life = alive;
    call->Call(
        [this, life](Core::CallBase&) {
            if (life.expired()) return;
            // Checked again inside, because the player may confirm long after the server's answer,
            // when the controller could already be gone.
            ShowConnectionPopup(SUCCESS_LINKED, [this, life] {
                if (life.expired()) return;
                if (services.restart)
                    services.restart->Restart();
                else
                    Log::Error("#SAVEPROGRESS# The account is linked, and there is no restart manager to load it");
            });
        },
        [this, life](Core::CallBase&) {
            if (!life.expired()) ShowConnectionPopup(FAIL_LINKED, nullptr);
        });
}

void SettingsMenuController::AfterLoadingHidden(std::function<void()> then) {
    if (loadingHidden) {
        if (then) then();
        return;
    }
    // There is a single slot, so a later call made before the hide ends replaces the earlier one.
    // One sign-in needs no more, as its branches lead to one result popup or none.
    afterHidden = std::move(then);
}

void SettingsMenuController::ShowConnectionPopup(const char* message, std::function<void()> onConfirm) {
    // No lifetime check is needed here: the lambda either runs at once, from a caller that has
    // checked, or waits in afterHidden, whose runner checks first. It is mutable so that onConfirm
    // can be moved out, which makes it good for one run only.
    AfterLoadingHidden([this, message, onConfirm = std::move(onConfirm)]() mutable {
        if (!services.popup) return;
        services.popup->ShowMenu(Localization::GetText(CONNECTION_TITLE, "UI"), Localization::GetText(message, "UI"),
                                 Localization::GetText(SettingsMenu::ACCEPT, "UI"), std::move(onConfirm), false, true,
                                 "");
    });
}

} // namespace Tamsel::Brovan::Game::UI
