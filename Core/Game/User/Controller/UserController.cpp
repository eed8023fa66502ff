/*
 * Answers questions about the player's profile and changes its resource amounts. Each call goes
 * through Profile, which reads the view's model afresh, so a newly shown profile counts from the
 * next call and a missing one gives a neutral answer. Resource is the one lookup by name behind
 * the reads, changes and subscriptions of amounts. Inject must run before Initialize and before
 * any conversion, which uses the injected factory and prices unchecked.
 */
#include "Core/Game/User/Controller/UserController.h"

#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallUserConvertResource.h"
#include "Core/Game/Server/Events/SyncErrorEvent.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Core::User {

using Platform::Engine::Log;

// The pointers are borrowed from the container and never deleted here, so what they point to must
// outlive their use.
void UserController::Inject(Platform::DI::DiContainer& container) {
    ComponentController::Inject(container);
    dispatcher = &container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    view = &container.Resolve<UserView>();
    _buildingSystem = &container.Resolve<Game::Base::System::BuildingSystem>();
    _callFactory = &container.Resolve<CallFactory>();
    _characterWarehouse = &container.Resolve<Game::Base::Warehouses::IWarehouse<Game::Base::System::Character>>();
}

void UserController::Initialize() {
    ComponentController::Initialize();
    Show(view ? view->Model : nullptr);
}

UserModel* UserController::Profile() const { return view ? view->Model : nullptr; }

// Uses find so that an unknown name adds no entry. The pointer leads into the profile's own map,
// so callers use it at once and do not store it.
Platform::Reactive::Reactive<int>* UserController::Resource(const std::string& resourceName) const {
    UserModel* profile = Profile();
    if (!profile) return nullptr;
    auto found = profile->resources().find(resourceName);
    return found == profile->resources().end() ? nullptr : &found->second;
}

int UserController::GetResourceAmount(const std::string& resourceName) const {
    const Platform::Reactive::Reactive<int>* amount = Resource(resourceName);
    return amount ? amount->Value() : 0;
}

int UserController::AddResourceAmount(const std::string& resourceName, int amount) {
    Platform::Reactive::Reactive<int>* held = Resource(resourceName);
    if (!held) return 0;
    held->SetValue(held->Value() + amount);
    // Read again after the observers have run, so a change made by one of them is in the result.
    return held->Value();
}

int UserController::SpendResource(const std::string& resourceName, int amount) {
    return AddResourceAmount(resourceName, -amount);
}

UserController::Subscription UserController::Keep(Platform::Reactive::Subscription subscription) {
    // The handle is shared with the caller: the subscription lives on when the caller drops its
    // copy, and disposing it through either one ends it for both.
    auto kept = std::make_shared<Platform::Reactive::Subscription>(std::move(subscription));
    localSubscriptions.push_back(kept);
    return kept;
}

UserController::Subscription UserController::SubscribeLocal(const std::string& resourceName,
                                                            std::function<void(int)> callback) {
    Platform::Reactive::Reactive<int>* held = Resource(resourceName);
    if (!held) return nullptr;
    // The callback must not be empty: it is called with the current amount during Subscribe, and
    // an empty std::function throws when called.
    return Keep(held->Subscribe([callback = std::move(callback)](const int& value) { callback(value); }));
}

UserController::Subscription UserController::SubscribeElo(std::function<void(int)> callback) {
    UserModel* profile = Profile();
    if (!profile) return nullptr;
    return Keep(profile->elo.Subscribe([callback = std::move(callback)](const int& value) { callback(value); }));
}

void UserController::UnSubscribeLocal(const Subscription& subscription) {
    // Null is accepted because subscribing to an unknown resource returns null.
    if (!subscription) return;
    std::erase(localSubscriptions, subscription);
    subscription->Dispose();
}

void UserController::UnSubscribeLocalAll() {
    // Disposed before the list is cleared, since a caller's copy of a handle would otherwise keep
    // its subscription alive.
    for (const Subscription& subscription : localSubscriptions) subscription->Dispose();
    localSubscriptions.clear();
}

bool UserController::ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName,
                                                 int amount) {
    // Made before any amount is touched, so a missing call leaves the profile as it was.
    std::shared_ptr<CallUserConvertResource> call = _callFactory->Create<CallUserConvertResource>();
    if (!call) {
        Log::Error("#User# The premium conversion cannot be sent: no \"User/ConvertResource\" call can be made.");
        return false;
    }
    const int cost = _buildingSystem->GetPremiumForResource(resourceName, amount);
    const int balance = GetResourceAmount(premiumResource);
    // The balance must exceed the cost: with 10 held, a cost of 10 is refused and a cost of 8
    // leaves 2.
    if (balance <= cost) return false;

    call->SetAmount(amount);
    call->SetResource(resourceName);
    // A refused conversion leaves the amounts changed below; the restart this event asks for sets them right.
    call->Call(nullptr, [bus = dispatcher](CallBase&) { bus->Notify(SyncErrorEvent(0)); });

    // Observers of the premium resource hear the lower balance before those of the bought one hear
    // the gain.
    SpendResource(premiumResource, cost);
    AddResourceAmount(resourceName, amount);
    return true;
}

std::string UserController::GetIdUser() const {
    UserModel* profile = Profile();
    return profile ? profile->id_user : std::string();
}

std::string UserController::GetNick() const {
    UserModel* profile = Profile();
    return profile ? profile->nick.Value() : std::string();
}

int UserController::GetElo() const {
    UserModel* profile = Profile();
    return profile ? profile->elo.Value() : 0;
}

std::string UserController::GetShieldUntil() const {
    UserModel* profile = Profile();
    return profile ? profile->ShieldUntil() : std::string();
}

std::string UserController::GetLastAttackRecieved() const {
    UserModel* profile = Profile();
    return profile ? profile->LastAttackRecieved() : std::string();
}

const Json::OrderedMap<std::string, UserModel::SocialNetworkData>& UserController::GetSocialNetworkData() const {
    // The method returns a reference, so the empty answer needs a map that outlives the call.
    static const Json::OrderedMap<std::string, UserModel::SocialNetworkData> none;
    UserModel* profile = Profile();
    return profile ? profile->social_network_data : none;
}

const UserModel::SocialNetworkData* UserController::GetSocialNetworkDataByName(const std::string& name) const {
    // Bound by reference on purpose: with a copy, the returned pointer would dangle.
    const auto& linked = GetSocialNetworkData();
    auto found = linked.find(name);
    return found == linked.end() ? nullptr : &found->second;
}

int UserController::GetUserCurrentLevel() const {
    if (!_characterWarehouse) return -1;
    // The joined key is a temporary that lives until Find returns, which is long enough for the
    // view of it. With no profile shown the key is the bare prefix.
    std::shared_ptr<Game::Base::System::Character> main =
        _characterWarehouse->Find(std::string_view(MainCharacterPrefix + GetIdUser()));
    return main ? main->Level() : -1;
}

} // namespace Tamsel::Core::User
