#include "Apps/brovan/StorePlay.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Store/LocalBillingService.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

namespace Brovan::App {

namespace {

using Tamsel::Core::InApp::PURCHASE_RESULT;

// The store answers on a later frame, the server within its call's tries.
constexpr std::chrono::seconds answerWait{60};

long long Gems(Platform::DI::DiContainer& project) {
    const auto* user = project.TryResolve<Tamsel::Core::User::UserModel>();
    if (!user) return 0;
    const auto found = user->resources().find("gems");
    return found == user->resources().end() ? 0 : found->second.Value();
}

} // namespace

bool StorePlay::Buy(const std::string& rowId) {
    auto* inApps = project.TryResolve<Tamsel::Core::InApp::IInAppSystem>();
    auto* gameData = project.TryResolve<Tamsel::Core::Game::Base::Model::IGameStaticModel>();
    if (!inApps || !gameData) {
        std::fprintf(stderr, "brovan: the game has no in-app purchases to buy %s with\n", rowId.c_str());
        return false;
    }
    std::shared_ptr<Tamsel::Core::Game::Base::Model::InAppStaticModel> row = gameData->GetInApp(rowId);
    if (!row) {
        std::fprintf(stderr, "brovan: the game data has no in-app row %s\n", rowId.c_str());
        return false;
    }
    const long long before = Gems(project);
    std::optional<PURCHASE_RESULT> result;
    inApps->Purchase(row, "Runner", [&result](PURCHASE_RESULT answer) { result = answer; });
    const Platform::Engine::World::ClockMode mode = world.clockMode();
    world.SetClockMode(Platform::Engine::World::ClockMode::RealTime);
    const auto deadline = std::chrono::steady_clock::now() + answerWait;
    world.RunUntil([&] { return result.has_value() || std::chrono::steady_clock::now() >= deadline; },
                   std::numeric_limits<int>::max());
    world.SetClockMode(mode);
    if (!result) {
        std::fprintf(stderr, "brovan: the purchase of %s got no answer within %lld s\n", rowId.c_str(),
                     static_cast<long long>(answerWait.count()));
        return false;
    }
    std::printf("brovan: bought %s (store product %s): %s, gems %lld -> %lld\n", rowId.c_str(), row->sku.c_str(),
                Tamsel::Core::InApp::ToString(*result), before, Gems(project));
    return true;
}

void StorePlay::PrintSummary() const {
    const auto* store = project.TryResolve<Tamsel::Core::InApp::INativeInAppSystem>();
    const auto* inApps = project.TryResolve<Tamsel::Core::InApp::InAppSystem>();
    if (!store) return;
    std::string products;
    for (const auto& [sku, product] : store->nativeInApps())
        products += (products.empty() ? "" : ", ") + sku + " " + product.price();
    std::printf("brovan: store products loaded %zu%s%s%s\n", store->nativeInApps().size(), products.empty() ? "" : " (",
                products.c_str(), products.empty() ? "" : ")");
    const auto* local = dynamic_cast<const Platform::Store::LocalBillingService*>(
        project.TryResolve<Platform::Store::IBillingService>());
    std::printf("brovan: purchases of earlier runs resent %d; paid purchases not yet confirmed %zu (in %s)\n",
                inApps ? inApps->ResentCount() : 0, local ? local->PendingCount() : std::size_t{0},
                local ? (local->folder() / "pending.json").string().c_str() : "the store");
}

} // namespace Brovan::App
