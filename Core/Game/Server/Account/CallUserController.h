#pragma once

#include "Core/Game/Server/Account/ICallUserController.h"
#include "Platform/DI/Lifecycle.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}
namespace tamsel::authentication {
class IAuthenticationSystem;
}

namespace Tamsel::Core {

class CallBase;
class CallFactory;
class CallUserRegisterLoginBase;

// Sends registration and login with the device's facts (language, country, advertising ids) and, for a
// registration while signed in to the platform, the platform account. A successful registration reports the
// player's starting resources and the completed registration to analytics; both publish EventUserLoaded after
// their completed callback. Also sends the profile calls that have no caller yet (nick, avatar, warehouse,
// resource conversion), each calling back onOk or onFail with the call's error code.
class CallUserController final : public ICallUserController {
public:
    using Interfaces = Platform::DI::InterfaceList<ICallUserController>;
    using OnOk = std::function<void()>;
    using OnFail = std::function<void(int errorCode)>;

    explicit CallUserController(Platform::DI::DiContainer& container);

    void Register(Completed actionRegisterCompleted, Failed actionRegisterFailed, const GeoIpResult* geoData) override;
    void Login(Completed actionLoginCompleted, Failed actionLoginFailed, const GeoIpResult* geoData) override;

    void ChangeNick(const std::string& newNick, OnOk onOk, OnFail onFail);
    // Sends the design event "PLAYER:AVATAR_CHANGE" before onOk.
    void ChangeAvatar(const std::string& newAvatar, OnOk onOk, OnFail onFail);
    void FillWarehouse(const std::string& resource, OnOk onOk, OnFail onFail);
    void ConvertResource(const std::string& resource, int amount, OnOk onOk, OnFail onFail);

    // The localisation's current language code, cut before its first "_" ("PT_BR" gives "PT").
    static std::string LanguageParameter(std::string_view languageCode);

private:
    void SetDeviceFacts(CallUserRegisterLoginBase& call, const GeoIpResult* geoData) const;
    static void Send(CallBase& call, OnOk onOk, OnFail onFail);

    Platform::DI::DiContainer* context = nullptr;
    Kernel::IMessageBusGlobalSubscriber* dispatcher = nullptr;
    Analytics::IAnalyticsProvider* _analyticsController = nullptr;
    Analytics::IAnalyticsProvider* analyticsProvider = nullptr;
    CallFactory* _callFactory = nullptr;
    tamsel::authentication::IAuthenticationSystem* _authenticationSystem = nullptr;
};

} // namespace Tamsel::Core
