/*
 * Buys one in-app row through the shop of the loaded game scene, steps the world until the
 * purchase has settled, and prints what changed; a second entry point prints the state of the
 * store. Services come from two containers: the in-app system, user model and billing from the
 * project's, the shop, managers and loading popup from the game scene's, so a purchase needs that
 * scene loaded. Gems and managers are read before and after the purchase, and the printed line is
 * the difference between the two readings.
 */
#include "Apps/brovan/StorePlay.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Store/LocalBillingService.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Brovan::App {

namespace {

using Tamsel::Core::InApp::PURCHASE_RESULT;

using Tamsel::Brovan::Game::Shop::UIShopAdapter;

constexpr const char* GAME_SCENE = "Brovan - Game";
// The store answers on a later frame, the server within its call's tries.
constexpr std::chrono::seconds answerWait{60};

// Null while no scene of that name is in the world, so callers test it before resolving anything.
// It is looked up again on each call and no container pointer is kept between calls.
Platform::DI::DiContainer* Game(Platform::Engine::World& world) {
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    return scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
}

// Gives 0 both when there is no user model and when the user holds no "gems" entry, so a printed 0
// does not tell the two apart.
long long Gems(Platform::DI::DiContainer& project) {
    const auto* user = project.TryResolve<Tamsel::Core::User::UserModel>();
    if (!user) return 0;
    const auto found = user->resources().find("gems");
    return found == user->resources().end() ? 0 : found->second.Value();
}

} // namespace

// The services and the row are checked before the shop is asked, so those failures return with no
// purchase begun. After that, false means only that the result was still IN_PROCESS when the wait
// ended; any other result, success or not, is printed and returns true.
bool StorePlay::Buy(const std::string& rowId) {
    Platform::DI::DiContainer* game = Game(world);
    auto* shop = game ? game->TryResolve<UIShopAdapter>() : nullptr;
    auto* inApps = project.TryResolve<Tamsel::Core::InApp::IInAppSystem>();
    auto* managers = game ? game->TryResolve<Tamsel::Managers::IManagerService>() : nullptr;
    if (!shop || !inApps || !managers) {
        std::fprintf(stderr, "brovan: the game has no shop to buy %s in\n", rowId.c_str());
        return false;
    }
    // The shared pointer keeps the row alive over the frames run below, since its managers and sku
    // are read again after the wait.
    const std::shared_ptr<const Tamsel::Brovan::Game::BrovanInAppStaticModel> row = shop->GetInAppStaticModel(rowId);
    if (!row) {
        std::fprintf(stderr, "brovan: the game data has no in-app row %s\n", rowId.c_str());
        return false;
    }
    // The pack's managers held already, so that they are not reported as hired. If the pack lists
    // A and B and A is held now, only B can appear in the line printed at the end.
    std::vector<std::string> hadBefore;
    for (const std::string& id : row->managers)
        if (managers->HasManager(id)) hadBefore.push_back(id);
    const long long before = Gems(project);
    // A success is granted once the loading popup has hidden, frames after the store's answer: the flag outlives
    // this call, and a success is waited for until it is granted.
    const auto granted = std::make_shared<bool>(false);
    shop->PurchaseInApp({rowId, "Runner"}, [granted] { *granted = true; });
    // May be null; the wait below then counts the popup as hidden.
    const auto* popup = game->TryResolve<Tamsel::Brovan::Game::UI::LoadingPopupController>();
    // The deadline is on the wall clock, so the world runs in real time for the wait only; the
    // caller's mode is put back straight after it.
    const Platform::Engine::World::ClockMode mode = world.clockMode();
    world.SetClockMode(Platform::Engine::World::ClockMode::RealTime);
    const auto deadline = std::chrono::steady_clock::now() + answerWait;
    world.RunUntil(
        [&] {
            // The store's answer, and the loading popup hidden again, so that the flow's last step has run.
            const PURCHASE_RESULT last = inApps->LastPurchaseResult();
            // A result other than SUCCESS ends the wait as soon as the popup is idle. SUCCESS with
            // an idle popup but no grant keeps the frames running. The deadline ends it in either
            // case, and it is the real bound, as the frame limit is the largest int.
            return (last != PURCHASE_RESULT::IN_PROCESS && (!popup || popup->Idle()) &&
                    (last != PURCHASE_RESULT::SUCCESS || *granted)) ||
                   std::chrono::steady_clock::now() >= deadline;
        },
        std::numeric_limits<int>::max());
    world.SetClockMode(mode);
    // Read again because the wait may have ended on the deadline. A SUCCESS not yet granted by
    // then still goes on to the print, which marks it "not granted".
    const PURCHASE_RESULT result = inApps->LastPurchaseResult();
    if (result == PURCHASE_RESULT::IN_PROCESS) {
        std::fprintf(stderr, "brovan: the purchase of %s got no answer within %lld s\n", rowId.c_str(),
                     static_cast<long long>(answerWait.count()));
        return false;
    }
    std::string hired;
    for (const std::string& id : row->managers)
        if (managers->HasManager(id) && std::find(hadBefore.begin(), hadBefore.end(), id) == hadBefore.end())
            hired += (hired.empty() ? "" : ", ") + id;
    // "none" means the grant came and brought no new manager; "none (not granted)" means the
    // grant's callback had not run by now.
    std::printf("brovan: bought %s (store product %s): %s, gems %lld -> %lld; managers hired: %s\n", rowId.c_str(),
                row->sku.c_str(), Tamsel::Core::InApp::ToString(result), before, Gems(project),
                *granted ? (hired.empty() ? "none" : hired.c_str()) : "none (not granted)");
    return true;
}

// Prints as far as the services reach: nothing without the native store, and no gems or packs line
// without the game scene's shop and the game data.
void StorePlay::PrintSummary() const {
    const auto* store = project.TryResolve<Tamsel::Core::InApp::INativeInAppSystem>();
    const auto* inApps = project.TryResolve<Tamsel::Core::InApp::InAppSystem>();
    if (!store) return;
    std::string products;
    for (const auto& [sku, product] : store->nativeInApps())
        products += (products.empty() ? "" : ", ") + sku + " " + product.price();
    std::printf("brovan: store products loaded %zu%s%s%s\n", store->nativeInApps().size(), products.empty() ? "" : " (",
                products.c_str(), products.empty() ? "" : ")");
    // Only the local billing service has a pending count and a folder to name. With another
    // service, or none, the cast gives null and the line reads 0 and "the store".
    const auto* local = dynamic_cast<const Platform::Store::LocalBillingService*>(
        project.TryResolve<Platform::Store::IBillingService>());
    std::printf("brovan: purchases of earlier runs resent %d; paid purchases not yet confirmed %zu (in %s)\n",
                inApps ? inApps->ResentCount() : 0, local ? local->PendingCount() : std::size_t{0},
                local ? (local->folder() / "pending.json").string().c_str() : "the store");
    Platform::DI::DiContainer* game = Game(world);
    const auto* shop = game ? game->TryResolve<UIShopAdapter>() : nullptr;
    const auto* gameData = project.TryResolve<Tamsel::Core::Game::Base::Model::IGameStaticModel>();
    if (!shop || !gameData) return;
    std::string onOffer;
    for (const std::string& id : gameData->InApps())
        if (shop->IsInAppAvailable(id)) onOffer += (onOffer.empty() ? "" : ", ") + id;
    std::printf("brovan: gems %lld; packs on offer: %s\n", Gems(project), onOffer.empty() ? "none" : onOffer.c_str());
}

} // namespace Brovan::App
