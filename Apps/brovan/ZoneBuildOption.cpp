/*
 * Builds a zone the way a player would: it finds where the room lies on the screen, taps there,
 * presses the button of the menu that opens, and then reads the zone's own state to tell whether a
 * build began. Game services are taken from the scene's container, and every check runs before the
 * first tap, so an early refusal leaves the game untouched. Frames are stepped after each tap,
 * since the menu is read only once its transition has had time to play. Each failure ends in one
 * line on stderr and a false result.
 */
#include "Apps/brovan/ZoneBuildOption.h"

#include "Game/Play/NewGameOpening.h"

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <optional>
#include <sstream>

namespace Brovan::App {

namespace {

// Root of every path used here: the visibility check, the dump's header and the button, alert and
// price lookups all build on it.
constexpr const char* MENU = "Canvas/UI/Menus/BuildMenu";
// Enough frames for a menu's show or hide to play.
constexpr int TRANSITION_FRAMES = 30;

std::string Money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// Returns false in every case, so a caller can report and leave in one statement.
bool Refuse(const std::string& why) {
    std::fprintf(stderr, "brovan: %s\n", why.c_str());
    return false;
}

// The build menu's own canvas in the canvas dump: its header line and the lines under it.
std::string MenuDump(Platform::Engine::World& world) {
    std::istringstream lines(Platform::UI::UITree::Dump(world));
    // The trailing space ends the path, so a canvas whose path merely begins with this one does
    // not match.
    const std::string header = std::string("canvas ") + MENU + " ";
    std::string line, dump;
    bool inMenu = false;
    while (std::getline(lines, line)) {
        // Each canvas line switches copying on or off, so the copy stops at the next canvas; a
        // menu that is not in the dump gives an empty string.
        if (line.starts_with("canvas ")) inMenu = line.starts_with(header);
        if (inMenu) dump += line + "\n";
    }
    return dump;
}

bool MenuVisible(Platform::Engine::World& world) { return Platform::UI::UITree::IsShown(world, MENU); }

} // namespace

std::optional<glm::vec2> ZoneTapPoint(Platform::Engine::World& world, const std::string& sceneName,
                                      const std::string& zoneId, std::string& why) {
    using namespace Platform;
    Engine::Scene* scene = world.GetSceneByName(sceneName);
    // A scene that is not found and a scene without a container both end as null here and share
    // one reason.
    DI::DiContainer* game = scene ? SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
    if (!game) {
        why = "the city has no zone " + zoneId;
        return std::nullopt;
    }
    return Tamsel::Brovan::Game::Play::NewGameOpening::ZoneTapPoint(*game, zoneId, why);
}

bool StartZoneBuild(Platform::Engine::World& world, const std::string& sceneName, const std::string& zoneId) {
    using namespace Platform;
    using UI::UITree;
    Engine::Scene* scene = world.GetSceneByName(sceneName);
    DI::DiContainer* game = scene ? SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
    auto* zones = game ? game->TryResolve<Tamsel::Zones::IZonesSystem>() : nullptr;
    auto* currencies = game ? game->TryResolve<Tamsel::Brovan::Currency::ICurrencyService>() : nullptr;
    Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    if (!zones || !money) return Refuse("the game scene " + sceneName + " has no zones to build");
    // The cast also turns a null result into null, so an unknown id and a controller of another
    // type get the same refusal.
    auto* zone = dynamic_cast<Tamsel::Brovan::Zones::BrovanZoneController*>(zones->Find(zoneId));
    if (!zone || !zone->View()) return Refuse("the city has no zone " + zoneId + " to build");
    if (zone->IsBuilt()) return Refuse(zoneId + " is built already: its tap opens its room's menu");
    std::string why;
    const std::optional<glm::vec2> point = ZoneTapPoint(world, sceneName, zoneId, why);
    if (!point) return Refuse(why);
    UITree::TapAt(world, *point);
    world.Run(TRANSITION_FRAMES);
    // The tap's own result is not used: what counts is whether the menu is on the screen after the
    // frames have run.
    if (!MenuVisible(world)) return Refuse(zoneId + " is not built: its tap opened no build menu");
    std::printf("brovan: the build menu of %s:\n%s", zoneId.c_str(), MenuDump(world).c_str());

    // The build service says why it refuses in its log; that line is the reason given when the menu has none.
    std::string refusal;
    const std::string refused = "#BUILD# zone " + zoneId + " is not levelled up: ";
    // Stays registered through the frames after the tap, so a refusal logged in a later frame is
    // caught too; only the first is kept. It captures locals by reference, so it must be removed
    // before they go out of scope.
    const int listener = Engine::Log::AddListener([&](const Engine::LogMessage& message) {
        if (refusal.empty() && message.message.starts_with(refused)) refusal = message.message.substr(refused.size());
    });
    const double before = money->GetAmount();
    const UITree::Outcome tapped = UITree::Tap(world, std::string(MENU) + "/content/buildButton");
    world.Run(TRANSITION_FRAMES);
    Engine::Log::RemoveListener(listener);
    std::printf("brovan: the build menu of %s after its build button (%s):\n%s", zoneId.c_str(),
                tapped.ToString().c_str(), MenuDump(world).c_str());

    const bool building = zone->HasBuild() && zone->Build().IsBuilding();
    // A build that ends at once is no longer building but has raised the level, so only level 0
    // with no build running means failure.
    if (!building && zone->Model().level == 0) {
        const std::string alert =
            UITree::IsShown(world, std::string(MENU) + "/content/alertMessageWidget")
                ? UITree::TextOf(world, std::string(MENU) + "/content/alertMessageWidget/messageLabel")
                : std::string();
        // With its needs met, the build button cannot be pressed only while the money falls short.
        const std::string price = UITree::TextOf(world, std::string(MENU) + "/content/buildButton/priceLabel");
        // The most specific reason wins: the menu's alert, then the logged refusal, then the
        // price, then the bare tap result.
        const std::string why = !alert.empty()     ? alert
                                : !refusal.empty() ? refusal
                                : tapped == UITree::TapResult::NotInteractable
                                    ? "the money does not cover " + price
                                    : "its build button did nothing (" + tapped.ToString() + ")";
        return Refuse(zoneId + " is not built: " + why);
    }
    // A timed build raises the level when it ends.
    const int level = zone->Model().level + (building ? 1 : 0);
    std::printf("brovan: build of %s to level %d %s, money %s -> %s\n", zoneId.c_str(), level,
                building ? "started" : "done", Money(before).c_str(), Money(money->GetAmount()).c_str());
    return true;
}

} // namespace Brovan::App
