/*
 * Makes each account call through the factory, fills in its parameters, sends it and turns its end
 * into the caller's callbacks. Registration and login share the device facts and report both
 * result and error code on failure; the profile calls go through Send, which passes on the error
 * code alone. A call that the factory cannot make ends in the same failure callback, with -1 as
 * its code and nothing sent. Several success callbacks capture this, so the controller must
 * outlive the calls it has in progress.
 */
#include "Core/Game/Server/Account/CallUserController.h"

#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Account/CallUpdateNick.h"
#include "Core/Game/Server/Account/CallUserLogin.h"
#include "Core/Game/Server/Account/CallUserRegister.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallChangeAvatar.h"
#include "Core/Game/Server/Calls/CallUserConvertResource.h"
#include "Core/Game/Server/Calls/CallUserFillWarehouse.h"
#include "Core/Game/Server/Events/EventUserLoaded.h"
#include "Core/Game/Server/GeoIpResult.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Core {

using Analytics::ResourceEvent;
using Platform::Engine::Log;

namespace {

// A call that could not be made: a wiring fault, reported as the failed call would be.
template <class K>
std::shared_ptr<K> Made(std::shared_ptr<K> call) {
    // The null is logged and handed on, so each caller still has to test it and run its own
    // failure callback.
    if (!call) Log::Error("#Server# The account call cannot be made: its creator is not bound");
    return call;
}

} // namespace

// Both analytics pointers refer to the same provider; the second copies the first, which relies on
// _analyticsController being declared before it. The authentication system is optional and stays
// null when none is bound, so Register tests it before use.
CallUserController::CallUserController(Platform::DI::DiContainer& container)
    : context(&container), dispatcher(&container.Resolve<Kernel::IMessageBusGlobalSubscriber>()),
      _analyticsController(&container.Resolve<Analytics::IAnalyticsProvider>()),
      analyticsProvider(_analyticsController), _callFactory(&container.Resolve<CallFactory>()),
      _authenticationSystem(container.TryResolve<tamsel::authentication::IAuthenticationSystem>()) {}

std::string CallUserController::LanguageParameter(std::string_view languageCode) {
    // Without a "_" find returns npos and substr keeps the whole code: "EN" stays "EN".
    return std::string(languageCode.substr(0, languageCode.find('_')));
}

void CallUserController::SetDeviceFacts(CallUserRegisterLoginBase& call, const GeoIpResult* geoData) const {
    call.SetLang(
        LanguageParameter(Platform::Localization::ToString(Platform::Localization::Localization::CurrentLanguage())));
    // "ND" is sent when there is no geo data or it names no country, so the parameter is present
    // either way.
    call.SetCountry(geoData && geoData->geoplugin_countryCode ? *geoData->geoplugin_countryCode : std::string("ND"));
    call.SetIDFA(InApp::InAppSystem::GetIDFA());
    call.SetIDFV(InApp::InAppSystem::GetIDFV());
}

void CallUserController::Register(Completed actionRegisterCompleted, Failed actionRegisterFailed,
                                  const GeoIpResult* geoData) {
    std::shared_ptr<CallUserRegister> call = Made(_callFactory->Create<CallUserRegister>());
    if (!call) {
        if (actionRegisterFailed) actionRegisterFailed(RESULT_FATAL_ERROR, -1);
        return;
    }
    SetDeviceFacts(*call, geoData);
    if (_authenticationSystem && _authenticationSystem->IsAuthenticated()) {
        // Being signed in is not enough: without a user id neither parameter is set, and the
        // player registers without a platform account.
        if (std::optional<std::string> id = _authenticationSystem->GetUserId()) {
            call->SetSocialNetworkId(*id);
            call->SetSocialNetwork("GooglePlay");
        }
    }
    call->Call(
        [this, completed = std::move(actionRegisterCompleted)](CallBase& done) {
            // The callback receives the call as its base type, but it is the CallUserRegister
            // created above, so the cast holds.
            auto& registered = static_cast<CallUserRegister&>(done);
            for (const std::string& resource : registered.gameData->Resources()) {
                const auto held = registered.player->resources().find(resource);
                // Resources the player does not hold, or holds none of, are left out: 500 of one
                // and 0 of another give a single event, for 500.
                if (held == registered.player->resources().end() || held->second.Value() <= 0) continue;
                analyticsProvider->SendEvent(
                    ResourceEvent(ResourceEvent::EType::Addition, "START", "START", held->second.Value(), resource));
            }
            _analyticsController->SendEvent(Analytics::CompleteRegistrationEvent());
            if (completed) completed();
            dispatcher->Notify(EventUserLoaded());
        },
        [failed = std::move(actionRegisterFailed)](CallBase& done) {
            // Also reached when the server accepted the registration but the game data could not
            // be had; the code is then ErrorDownloadingGameData.
            if (failed) failed(done.result, done.errorCode);
        });
}

void CallUserController::Login(Completed actionLoginCompleted, Failed actionLoginFailed, const GeoIpResult* geoData) {
    std::shared_ptr<CallUserLogin> call = Made(_callFactory->Create<CallUserLogin>());
    if (!call) {
        if (actionLoginFailed) actionLoginFailed(RESULT_FATAL_ERROR, -1);
        return;
    }
    // The user id is not set here, because CallUserLogin adds it itself when it is injected.
    SetDeviceFacts(*call, geoData);
    call->Call(
        [this, completed = std::move(actionLoginCompleted)](CallBase&) {
            if (completed) completed();
            dispatcher->Notify(EventUserLoaded());
        },
        [failed = std::move(actionLoginFailed)](CallBase& done) {
            if (failed) failed(done.result, done.errorCode);
        });
}

// The wrappers hold only the two callbacks, not the controller, and either callback may be empty.
void CallUserController::Send(CallBase& call, OnOk onOk, OnFail onFail) {
    call.Call(
        [onOk = std::move(onOk)](CallBase&) {
            if (onOk) onOk();
        },
        [onFail = std::move(onFail)](CallBase& done) {
            if (onFail) onFail(done.errorCode);
        });
}

void CallUserController::ChangeNick(const std::string& newNick, OnOk onOk, OnFail onFail) {
    std::shared_ptr<CallUpdateNick> call = Made(context->Resolve<CallFactory>().Create<CallUpdateNick>());
    if (!call) {
        if (onFail) onFail(-1);
        return;
    }
    call->SetNick(newNick);
    Send(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::ChangeAvatar(const std::string& newAvatar, OnOk onOk, OnFail onFail) {
    std::shared_ptr<CallChangeAvatar> call = Made(_callFactory->Create<CallChangeAvatar>());
    if (!call) {
        if (onFail) onFail(-1);
        return;
    }
    call->SetAvatar(newAvatar);
    Send(
        *call,
        [this, onOk = std::move(onOk)] {
            analyticsProvider->SendEvent(Analytics::DesignEvent("PLAYER:AVATAR_CHANGE"));
            if (onOk) onOk();
        },
        std::move(onFail));
}

void CallUserController::FillWarehouse(const std::string& resource, OnOk onOk, OnFail onFail) {
    std::shared_ptr<CallUserFillWarehouse> call = Made(_callFactory->Create<CallUserFillWarehouse>());
    if (!call) {
        if (onFail) onFail(-1);
        return;
    }
    call->SetResource(resource);
    Send(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::ConvertResource(const std::string& resource, int amount, OnOk onOk, OnFail onFail) {
    std::shared_ptr<CallUserConvertResource> call = Made(_callFactory->Create<CallUserConvertResource>());
    if (!call) {
        // Here -1 means that nothing was sent; once the call is out, a failure brings the call's
        // own code through Send.
        if (onFail) onFail(-1);
        return;
    }
    call->SetResource(resource);
    call->SetAmount(amount);
    Send(*call, std::move(onOk), std::move(onFail));
}

} // namespace Tamsel::Core
