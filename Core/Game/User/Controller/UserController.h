#pragma once

#include "Core/Frameworks/MVC/ComponentController.h"
#include "Core/Game/Base/System/BuildingSystem.h"
#include "Core/Game/Base/System/Character.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/User/Controller/UserView.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Reactive/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Core {
class CallFactory;
}

namespace Tamsel::Core::User {

// The one accessor of the player profile for the framework's systems: resource amounts by name, their
// subscriptions, and the premium conversion. Everything reads the profile that the view shows, which the
// login and registration show after each successful reply. Unknown resource names never fail: reads give 0,
// adds and spends give 0 and change nothing, subscriptions give null; so does everything before a profile is
// shown.
class UserController : public Frameworks::MVC::ComponentController<UserModel, UserView> {
public:
    using Interfaces = Platform::DI::InterfaceList<Platform::DI::IInitializable, Platform::IDisposable>;
    using Subscription = std::shared_ptr<Platform::Reactive::Subscription>;

    // The profile's main character in the character store is "MAIN_PLAYER-" followed by the user id.
    static constexpr const char* MainCharacterPrefix = "MAIN_PLAYER-";

    static void DescribeFields(Platform::Fields::Fields<UserController>& f) {
        f("InitialView", &UserController::InitialView);
    }

    void Inject(Platform::DI::DiContainer& container) override;

    // Adopts the initial view and shows what it shows.
    void Initialize() override;
    // Nothing: the view is the scene's.
    void Dispose() override {}

    int GetResourceAmount(const std::string& resourceName) const;
    // The new amount; observers of the resource hear it.
    int AddResourceAmount(const std::string& resourceName, int amount);
    // The new amount, which may be below 0.
    int SpendResource(const std::string& resourceName, int amount);
    // Subscribes the callback to the resource (it hears the current amount at once); the subscription is
    // kept here too, until UnSubscribeLocal or UnSubscribeLocalAll.
    Subscription SubscribeLocal(const std::string& resourceName, std::function<void(int)> callback);
    Subscription SubscribeElo(std::function<void(int)> callback);
    void UnSubscribeLocal(const Subscription& subscription);
    void UnSubscribeLocalAll();

    // Buys `amount` of `resourceName` with `premiumResource` at the building rules' price: refused (false,
    // nothing sent) unless the premium balance is above the price. Otherwise sends "User/ConvertResource" and,
    // without waiting for the reply, takes the price and adds the amount here; a failed call publishes
    // SyncErrorEvent, after which a restart sets the amounts right.
    bool ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName, int amount);

    std::string GetIdUser() const;
    std::string GetNick() const;
    int GetElo() const;
    std::string GetShieldUntil() const;
    std::string GetLastAttackRecieved() const;
    const Json::OrderedMap<std::string, UserModel::SocialNetworkData>& GetSocialNetworkData() const;
    // The linked account of that network, or none.
    const UserModel::SocialNetworkData* GetSocialNetworkDataByName(const std::string& name) const;
    // The level of the profile's main character in the character store; -1 while it is not there.
    int GetUserCurrentLevel() const;

private:
    // The profile the view shows, or null.
    UserModel* Profile() const;
    Platform::Reactive::Reactive<int>* Resource(const std::string& resourceName) const;
    Subscription Keep(Platform::Reactive::Subscription subscription);

    ::Tamsel::Kernel::IMessageBusGlobalSubscriber* dispatcher = nullptr;
    UserView* view = nullptr;
    const Game::Base::System::BuildingSystem* _buildingSystem = nullptr;
    CallFactory* _callFactory = nullptr;
    const Game::Base::Warehouses::IWarehouse<Game::Base::System::Character>* _characterWarehouse = nullptr;
    std::vector<Subscription> localSubscriptions;
};

} // namespace Tamsel::Core::User
