/*
 * Carries out one tap given as text and tells whether it landed. A target is either a zone, turned
 * into a screen point over its room, or a path, looked up among the canvas objects. Both ways then
 * step the world until the menus are still and dump the UI, but they judge success differently: a
 * path by the outcome of the tap itself, a zone by a menu that was not visible before. Each miss
 * goes through one helper that prints the reason and yields false.
 */
#include "Apps/brovan/TapOption.h"

#include "Apps/brovan/ZoneBuildOption.h"
#include "Core/Game/UI/Menu.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <deque>
#include <set>
#include <sstream>
#include <vector>

namespace Brovan::App {

namespace {

using Platform::Engine::SceneObject;
using Platform::UI::UITree;

constexpr const char* ZONE_PREFIX = "zone:";
// Half a second at least: a show starts at the next tween update, a page scroll fades in after a wait.
constexpr int SETTLE_FRAMES = 30;
// Ten seconds at most for the transitions to end.
constexpr int TRANSITION_FRAMES = 600;

// Always false, so that a caller can print its reason and fail in one return statement.
bool Refuse(const std::string& why) {
    std::fprintf(stderr, "brovan: %s\n", why.c_str());
    return false;
}

// Empty parts are dropped: "/Canvas//UI/" gives "Canvas" and "UI". A path with no names gives an
// empty list, which FindOnCanvas must catch, because FindBelow takes an empty list as already
// matched and would return the canvas itself.
std::vector<std::string> Names(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');)
        if (!name.empty()) names.push_back(name);
    return names;
}

// The first object (active, unless asked), breadth first below `from` (itself included), named names[at], under
// which the rest of the names are found in turn.
SceneObject* FindBelow(SceneObject& from, const std::vector<std::string>& names, std::size_t at, bool inactive) {
    // Every name has been matched, and `from` is the object that matched the last one.
    if (at == names.size()) return &from;
    std::deque<SceneObject*> open{&from};
    while (!open.empty()) {
        SceneObject* object = open.front();
        open.pop_front();
        // Skipped before its children are queued, so the whole branch under an inactive object is
        // left out.
        if (!inactive && !object->activeInHierarchy()) continue;
        // A match whose remaining names are not found below it does not end the search. For
        // "MainMenu/lawyersButton" with two objects named MainMenu, the second is tried when the
        // first has no such button.
        if (object->name() == names[at])
            if (SceneObject* found = FindBelow(*object, names, at + 1, inactive)) return found;
        for (const auto& child : object->children()) open.push_back(child.get());
    }
    return nullptr;
}

// An active object first; else an inactive one, whose tap then says so.
SceneObject* FindOnCanvas(Platform::Engine::World& world, const std::string& path) {
    const std::vector<std::string> names = Names(path);
    // Both ways of looking are tried among active objects before either is tried among inactive
    // ones, so a loosely matched active object wins over an inactive one at the exact path.
    for (const bool inactive : {false, true}) {
        if (SceneObject* exact = UITree::Find(world, path, inactive)) return exact;
        for (Platform::UI::Canvas* canvas : world.FindObjectsOfType<Platform::UI::Canvas>(inactive))
            if (SceneObject* found = names.empty() ? nullptr : FindBelow(canvas->gameObject(), names, 0, inactive))
                return found;
    }
    return nullptr;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* parent = object.parent(); parent; parent = parent->parent())
        path = parent->name() + "/" + path;
    return path;
}

// Inactive objects are searched too, and IsVisible alone decides. A set taken before a tap is used
// only to compare pointers; its menus are not dereferenced after the frames have run.
std::set<const Tamsel::Core::UI::Menu*> VisibleMenus(const Platform::Engine::World& world) {
    std::set<const Tamsel::Core::UI::Menu*> visible;
    for (const auto* menu : world.FindObjectsOfType<Tamsel::Core::UI::Menu>(true))
        if (menu->IsVisible()) visible.insert(menu);
    return visible;
}

// The fixed frames come first because a menu whose show has not begun yet is not transitioning,
// and the second wait would end at once. If something still moves after 30 + 600 frames, the run
// goes on regardless.
void Settle(Platform::Engine::World& world) {
    world.Run(SETTLE_FRAMES);
    world.RunUntil(
        [&world] {
            for (const auto* menu : world.FindObjectsOfType<Tamsel::Core::UI::Menu>(true))
                if (menu->IsTransitioning()) return false;
            return true;
        },
        TRANSITION_FRAMES);
}

// "zone:lobby" asks for the zone "lobby". The checks before the tap return with no frame run.
bool TapZone(Platform::Engine::World& world, const std::string& sceneName, const std::string& target) {
    const std::string zoneId = target.substr(std::string(ZONE_PREFIX).size());
    std::string why;
    const std::optional<glm::vec2> point = ZoneTapPoint(world, sceneName, zoneId, why);
    if (!point) return Refuse("the tap on " + target + " missed: " + why);
    // The city takes the tap only where no element of the UI lies.
    const auto* events = Platform::UI::EventSystem::current(world);
    if (const auto hit = events ? events->RaycastFirst(*point) : Platform::Engine::RaycastResult{}; hit.isValid())
        return Refuse("the tap on " + target + " missed: " + PathOf(*hit.gameObject) + " lies over the room");
    // Taken before the tap so that menus already visible do not count as opened. With Main visible
    // before and Main and Room after, the line names only Room.
    const auto before = VisibleMenus(world);
    UITree::TapAt(world, *point);
    Settle(world);
    std::string opened;
    for (const auto* menu : VisibleMenus(world))
        if (!before.contains(menu)) opened += (opened.empty() ? "" : ", ") + menu->gameObject().name();
    if (opened.empty()) return Refuse("the tap on " + target + " missed: the city opened no menu for the room");
    std::printf("brovan: tap %s: opened %s\n%s", target.c_str(), opened.c_str(), UITree::Dump(world).c_str());
    return true;
}

} // namespace

// The prefix is tested first, so a target beginning with "zone:" is not looked up as a canvas
// path.
bool TapOption::Tap(Platform::Engine::World& world, const std::string& sceneName, const std::string& target) {
    if (target.starts_with(ZONE_PREFIX)) return TapZone(world, sceneName, target);
    SceneObject* object = FindOnCanvas(world, target);
    if (!object) return Refuse("the tap on " + target + " missed: no element of the canvas is there");
    const UITree::Outcome outcome = UITree::Tap(*object);
    // The outcome is known at once, so a tap that missed returns without stepping the world or
    // dumping the UI.
    if (outcome != UITree::TapResult::Tapped)
        return Refuse("the tap on " + target + " (" + PathOf(*object) + ") missed: " + outcome.ToString());
    Settle(world);
    std::printf("brovan: tap %s (%s): %s\n%s", target.c_str(), PathOf(*object).c_str(), outcome.ToString().c_str(),
                UITree::Dump(world).c_str());
    return true;
}

} // namespace Brovan::App
