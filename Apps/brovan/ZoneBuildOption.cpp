#include "Apps/brovan/ZoneBuildOption.h"

#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <cstdio>

namespace Brovan::App {

namespace {

std::string Money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

bool Refuse(const std::string& why) {
    std::fprintf(stderr, "brovan: %s\n", why.c_str());
    return false;
}

} // namespace

bool StartZoneBuild(Platform::Engine::World& world, const std::string& sceneName, const std::string& zoneId) {
    using namespace Platform;
    Engine::Scene* scene = world.GetSceneByName(sceneName);
    DI::DiContainer* game = scene ? SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
    auto* zones = game ? game->TryResolve<Tamsel::Zones::IZonesSystem>() : nullptr;
    auto* builds = game ? game->TryResolve<Tamsel::Brovan::Game::Zones::IBrovanZoneBuildService>() : nullptr;
    auto* currencies = game ? game->TryResolve<Tamsel::Brovan::Currency::ICurrencyService>() : nullptr;
    Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    if (!zones || !builds || !money) return Refuse("the game scene " + sceneName + " has no zones to build");
    Tamsel::Zones::ZoneController* zone = zones->Find(zoneId);
    if (!zone) return Refuse("the city has no zone " + zoneId + " to build");
    // The build service says why it refuses in its log; that line is the reason given.
    std::string refusal;
    const std::string refused = "#BUILD# zone " + zoneId + " is not levelled up: ";
    const int listener = Engine::Log::AddListener([&](const Engine::LogMessage& message) {
        if (refusal.empty() && message.message.starts_with(refused)) refusal = message.message.substr(refused.size());
    });
    const double before = money->GetAmount();
    const bool started = builds->LevelUpZone(*zone);
    Engine::Log::RemoveListener(listener);
    if (!started) return Refuse(zoneId + " is not built: " + (refusal.empty() ? "the build service refused" : refusal));
    const bool building = zone->HasBuild() && zone->Build().IsBuilding();
    // A timed build raises the level when it ends.
    const int level = zone->Model().level + (building ? 1 : 0);
    std::printf("brovan: build of %s to level %d %s, money %s -> %s\n", zoneId.c_str(), level,
                building ? "started" : "done", Money(before).c_str(), Money(money->GetAmount()).c_str());
    return true;
}

} // namespace Brovan::App
