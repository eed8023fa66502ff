/*
 * Lets a loopback page watch and operate the running game. At the end of each frame the tap in
 * progress moves on, and then the requests that have come in are answered: a JSON snapshot of the
 * city and the UI, a press of the escape key, or a tap. Snapshots and key presses are answered at
 * once, while a tap is queued and gets its reply after its release. Taps share one pointer, so
 * they are carried out one after another.
 */
#include "Game/View/GameView.h"

#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"
#include "packages/people/Runtime/Primary/PeopleModel.h"
#include "packages/people/Runtime/Primary/PeopleStaticModel.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/select/Runtime/Primary/SelectService.h"
#include "packages/zones/Runtime/Secondary/IZoneView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Gestures.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/UITree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tamsel::Brovan::Game::View {

namespace {

using nlohmann::json;
using Platform::View::LoopbackPage;

// Taps waiting for the finger beyond these are refused: a page that floods the game does not queue without end.
constexpr std::size_t MAX_TAPS = 16;

json RectJson(const Platform::Engine::Rect& rect) { return json::array({rect.x, rect.y, rect.width, rect.height}); }

// The canvas's draw list, in drawing order.
json Canvas(Platform::Engine::World& world) {
    json items = json::array();
    for (const Platform::UI::DrawItem& item : Platform::UI::UITree::DrawList(world)) {
        json entry = {{"path", item.path},
                      {"name", item.name},
                      {"depth", item.depth},
                      {"kind", item.kind},
                      {"rect", RectJson(item.rect)},
                      {"color", json::array({item.color.r, item.color.g, item.color.b, item.color.a})},
                      {"alpha", item.alpha},
                      {"canvas", item.canvasPath},
                      {"layer", item.sortingLayerName},
                      {"order", item.sortingOrder}};
        // The optional keys are left out when there is nothing to tell, so a reader must check for
        // them. The last two are tested for presence, not for their value: an interactable of
        // false is still written.
        if (item.clip) entry["clip"] = RectJson(*item.clip);
        if (!item.text.empty()) entry["text"] = item.text;
        if (!item.sprite.empty()) entry["sprite"] = item.sprite;
        if (item.value) entry["value"] = *item.value;
        if (item.interactable) entry["interactable"] = *item.interactable;
        items.push_back(std::move(entry));
    }
    return items;
}

// The screen box around a world box, as the camera projects its corners; none when a corner is behind it.
std::optional<Platform::Engine::Rect> Projected(const Platform::Engine::Camera& camera,
                                                const Platform::Engine::Bounds& bounds) {
    // Each side starts at the opposite extreme, so the first corner replaces all four.
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    // The three bits of the number choose min or max per axis: corner 5, binary 101, is max x, min
    // y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z);
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // Written as a negation so that a NaN depth is refused as well. One corner behind the
        // camera drops the whole box, since its projected point would spoil the rectangle.
        if (!(screen.z > 0.0f) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) return std::nullopt;
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    return Platform::Engine::Rect{left, bottom, right - left, top - bottom};
}

// What the camera ray can take: the boxes the city's taps select, each zone named by its id.
json CityBoxes(Platform::Engine::World& world, const Platform::Engine::Camera& camera) {
    json boxes = json::array();
    const int layer = Platform::Engine::LayerMask::NameToLayer(Tamsel::Select::SelectService::LAYER_MASK_NAME);
    for (const Platform::Engine::Collider* collider : world.FindObjectsOfType<Platform::Engine::Collider>()) {
        const Platform::Engine::SceneObject& object = collider->gameObject();
        // A collider that is switched off cannot be hit by a ray, so it is not offered as a box.
        if (!collider->isActiveAndEnabled() || object.layer() != layer) continue;
        const auto rect = Projected(camera, collider->ComputeBounds());
        if (!rect) continue;
        const auto* zone = object.GetComponent<Tamsel::Zones::IZoneView>();
        boxes.push_back(
            {{"label", zone ? zone->Id() : object.name()}, {"zone", zone != nullptr}, {"rect", RectJson(*rect)}});
    }
    return boxes;
}

// Each person in the world where the camera sees them, by row and id.
json People(Platform::DI::DiContainer* game, const Platform::Engine::Camera& camera) {
    json people = json::array();
    // No container, or none with a people system, gives an empty list rather than an error.
    auto* system = game ? game->TryResolve<Tamsel::People::IPeopleSystem>() : nullptr;
    if (!system) return people;
    // The filter guarantees the view and the model that the loop body uses without further checks.
    for (const Tamsel::People::PeopleController* person :
         system->Find([](const Tamsel::People::PeopleController& p) { return p.BaseView() && p.HasModel(); })) {
        const glm::vec3 screen = camera.WorldToScreenPoint(person->BaseView()->Position());
        // Drops people behind the camera; those beside the visible area stay in the list with a
        // point outside the screen.
        if (!(screen.z > 0.0f)) continue;
        const Tamsel::People::PeopleModel& model = person->Model();
        people.push_back({{"id", model.id},
                          {"label", model.Template().id},
                          {"type", model.Template().type},
                          {"point", json::array({screen.x, screen.y})}});
    }
    return people;
}

LoopbackPage::Reply Error(int status, const std::string& message) {
    return {.status = status, .body = json{{"error", message}}.dump()};
}

} // namespace

// The container comes through a function, called when a snapshot is built, so it may appear,
// change or be null during the view's life.
GameView::GameView(Platform::Engine::World& world, LoopbackPage& page, std::function<Platform::DI::DiContainer*()> game)
    : world(world), page(page), game(std::move(game)) {
    // The handler holds this object's address, which is why the destructor has to remove it.
    frameHandler = world.AddFrameHandler([this] { EndOfFrame(); }, Platform::Engine::FramePhase::EndOfFrame);
}

GameView::~GameView() {
    world.RemoveFrameHandler(frameHandler);
    // A waiting tap still owes its sender a reply, and no later frame will give it.
    for (const Tap& tap : taps) tap.exchange.Send(Error(503, "the game has ended"));
}

std::string GameView::Snapshot(Platform::Engine::World& world, Platform::DI::DiContainer* game) {
    json city = {{"boxes", json::array()}, {"people", json::array()}};
    // Without a main camera both city lists stay empty, but the UI is still described.
    if (const Platform::Engine::Camera* camera = Platform::Engine::Camera::main()) {
        city["boxes"] = CityBoxes(world, *camera);
        city["people"] = People(game, *camera);
    }
    return json{
        {"frame", world.time().frameCount()},
        {"time", world.time().time()},
        {"screen", {{"width", Platform::Engine::Screen::width()}, {"height", Platform::Engine::Screen::height()}}},
        {"city", std::move(city)},
        {"ui", Canvas(world)}}
        .dump();
}

void GameView::EndOfFrame() {
    // Must come before the new requests: Answer may already press the finger for a new tap, and
    // advancing afterwards would release it in the same frame.
    AdvanceTap();
    for (const LoopbackPage::Exchange& exchange : page.Take()) Answer(exchange);
}

void GameView::Answer(const LoopbackPage::Exchange& exchange) {
    const LoopbackPage::Request& request = exchange.request();
    if (request.route == "snapshot") {
        // The text is built at most once a frame; further snapshot requests in that frame get the
        // same text.
        if (snapshotFrame != world.time().frameCount()) {
            snapshot = Snapshot(world, game ? game() : nullptr);
            snapshotFrame = world.time().frameCount();
        }
        exchange.Send({.body = snapshot});
        return;
    }
    if (request.route == "back") {
        Platform::Engine::Keyboard::Of(world).Press("escape");
        // The reply confirms the key press, not what the game makes of it.
        exchange.Send({.body = "{}"});
        return;
    }
    if (request.route != "tap") {
        exchange.Send(Error(404, "no such route"));
        return;
    }
    // Parsing without exceptions: malformed text gives a discarded value, which is not an object,
    // so both numbers are missing and the sender gets the 400 below.
    const json body = json::parse(request.body, nullptr, false);
    const auto number = [&body](const char* key) -> std::optional<float> {
        if (!body.is_object() || !body.contains(key) || !body[key].is_number()) return std::nullopt;
        const double value = body[key].get<double>();
        return std::isfinite(value) ? std::optional<float>(static_cast<float>(value)) : std::nullopt;
    };
    const std::optional<float> x = number("x"), y = number("y");
    // The edges belong to the screen: with a width of 1920, x = 1920 passes and 1920.5 does not.
    if (!x || !y || *x < 0.0f || *y < 0.0f || *x > static_cast<float>(Platform::Engine::Screen::width()) ||
        *y > static_cast<float>(Platform::Engine::Screen::height())) {
        exchange.Send(Error(400, "a tap is {\"x\": ..., \"y\": ...}, a point on the screen"));
        return;
    }
    // The tap in progress counts too, so with 16 in the queue the next one is refused.
    if (taps.size() >= MAX_TAPS) {
        exchange.Send(Error(429, "too many taps waiting"));
        return;
    }
    taps.push_back(Tap{exchange, {*x, *y}, {}, 0});
    // A finger already on its way takes its own steps.
    if (taps.size() == 1) AdvanceTap();
}

// A finger at a point, as UITree::TapAt puts it, one step a frame: down, then the engine's simple tap (which the
// city ignores over the UI) and up, then the reply once the release has been seen.
void GameView::AdvanceTap() {
    if (taps.empty()) return;
    Tap& tap = taps.front();
    Platform::Engine::Input& input = Platform::Engine::Input::Of(world);
    switch (tap.stage) {
    case 0: {
        // Looked up before the press, since the press may change the UI. The name is kept as text
        // because the object may be gone by the time of the reply.
        const Platform::UI::EventSystem* system = Platform::UI::EventSystem::current(world);
        const Platform::Engine::SceneObject* top = system ? system->RaycastFirst(tap.point).gameObject.Get() : nullptr;
        tap.ui = top ? top->name() : "";
        // Lets go of a pointer that is still held, so the press that follows is a new one.
        input.ReleasePointer();
        input.PressPointer(tap.point);
        tap.stage = 1;
        return;
    }
    case 1:
        // The tap is raised while the pointer is still down; the release follows in the same step.
        Platform::Engine::Gestures::Of(world).Tap(tap.point);
        input.ReleasePointer();
        tap.stage = 2;
        return;
    default:
        // A tap taken in frame 10 presses there, taps and releases in 11 and is answered in 12.
        // The name is null when no UI object was hit.
        tap.exchange.Send({.body = json{{"ui", tap.ui.empty() ? json(nullptr) : json(tap.ui)}}.dump()});
        taps.pop_front();
        // Starts the next tap in this same frame, so a second one waiting since frame 10 presses
        // in 12 and is answered in 14. The call goes one level deep, as a waiting tap is at stage
        // 0. The reference to the removed tap is invalid from here on.
        AdvanceTap();
    }
}

} // namespace Tamsel::Brovan::Game::View
