/*
 * Keeps track of a world's canvases and event systems and drives them from the world's frame. The
 * input phase lets the current event system process input, and the late update brings the
 * canvases' layouts up to date. Changes in the hierarchy mark the outermost canvas above the
 * changed object, so the work itself waits for the next update.
 */
#include "Platform/UI/UIRegistry.h"

#include "Platform/Engine/Gestures.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasLayout.h"
#include "Platform/UI/EventSystem.h"

#include <algorithm>

namespace Platform::UI {

UIRegistry::UIRegistry(Engine::World& w) : world(&w) {
    inputHandler = w.AddFrameHandler(
        [this] {
            if (EventSystem* system = currentEventSystem()) system->Process();
        },
        Engine::FramePhase::Input);
    layoutHandler = w.AddFrameHandler([this] { UpdateLayouts(); }, Engine::FramePhase::LateUpdate);
    // A change of the tree makes the canvas read its elements again; other changes only ask for a
    // new layout.
    hierarchyHandler = w.AddHierarchyHandler([this](Engine::SceneObject& object, Engine::HierarchyChange change) {
        if (Canvas* top = TopCanvasOf(object)) top->layout().MarkDirty(change == Engine::HierarchyChange::Tree);
    });
    Engine::Gestures::Of(w).SetPointerOverUIQuery([this](glm::vec2 point) {
        const EventSystem* system = currentEventSystem();
        return system && system->IsPointerOverGameObject(point);
    });
}

// The handlers and the query capture this, so they must be gone before the registry is. Gestures
// is only looked up, as it may not exist at this point.
UIRegistry::~UIRegistry() {
    world->RemoveFrameHandler(inputHandler);
    world->RemoveFrameHandler(layoutHandler);
    world->RemoveHierarchyHandler(hierarchyHandler);
    if (Engine::Gestures* gestures = world->FindExtension<Engine::Gestures>()) gestures->SetPointerOverUIQuery(nullptr);
}

UIRegistry& UIRegistry::Of(Engine::World& world) { return world.Extension<UIRegistry>(); }

UIRegistry* UIRegistry::Find(Engine::World& world) { return world.FindExtension<UIRegistry>(); }

void UIRegistry::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) != canvases.end()) return;
    canvases.push_back(&canvas);
    // The first canvas added for an object keeps the entry; a second one on the same object is
    // only listed in canvases.
    canvasObjects.try_emplace(&canvas.gameObject(), &canvas);
}

void UIRegistry::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    auto found = canvasObjects.find(&canvas.gameObject());
    // The entry belongs to another canvas on this object, so it stays.
    if (found == canvasObjects.end() || found->second != &canvas) return;
    canvasObjects.erase(found);
    // Another live canvas on the same object takes its place.
    for (Canvas* other : canvases)
        if (&other->gameObject() == &canvas.gameObject()) {
            canvasObjects.emplace(&other->gameObject(), other);
            break;
        }
}

void UIRegistry::Add(EventSystem& system) {
    if (std::find(eventSystems.begin(), eventSystems.end(), &system) == eventSystems.end())
        eventSystems.push_back(&system);
}

void UIRegistry::Remove(EventSystem& system) { std::erase(eventSystems, &system); }

// Climbs all the way up instead of stopping at the first canvas, so the outermost wins: for
// Canvas/Popup/Ok it passes Popup and returns Canvas. The object itself counts, and the result is
// null when no canvas is found.
Canvas* UIRegistry::TopCanvasOf(const Engine::SceneObject& object) const {
    if (canvasObjects.empty()) return nullptr;
    Canvas* top = nullptr;
    for (const Engine::SceneObject* o = &object; o; o = o->parent()) {
        auto found = canvasObjects.find(o);
        if (found != canvasObjects.end()) top = found->second;
    }
    return top;
}

// Looks downwards, where TopCanvasOf looks up, and has each canvas found read its tree again.
void UIRegistry::MarkCanvasesBelow(const Engine::SceneObject& object) {
    for (Canvas* canvas : canvases)
        if (canvas->gameObject().IsChildOf(object)) canvas->layout().MarkDirty(true);
}

std::vector<Canvas*> UIRegistry::RootCanvases() const {
    // Reading and laying out a tree runs no hooks, so the list stays as it is meanwhile.
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases)
        if (canvas->layout().IsRoot()) roots.push_back(canvas);
    return roots;
}

void UIRegistry::UpdateLayouts() {
    for (Canvas* canvas : canvases) canvas->layout().Update();
}

} // namespace Platform::UI
