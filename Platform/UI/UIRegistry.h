#pragma once

#include "Platform/Engine/World.h"

#include <unordered_map>
#include <vector>

namespace Platform::UI {

class Canvas;
class EventSystem;

// The UI of one world: its live canvases and event systems, the input modules' pass at the start of each
// frame, the canvases' layout after the components' late updates, and the tree's changes that make
// canvases lay out again. Made on first use; one per world. Internal to the module.
class UIRegistry {
public:
    explicit UIRegistry(Engine::World& world);
    ~UIRegistry();
    UIRegistry(const UIRegistry&) = delete;
    UIRegistry& operator=(const UIRegistry&) = delete;

    static UIRegistry& Of(Engine::World& world);
    // Without making one.
    static UIRegistry* Find(Engine::World& world);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(EventSystem& system);
    void Remove(EventSystem& system);

    // The first live event system, in the order they became live.
    EventSystem* currentEventSystem() const { return eventSystems.empty() ? nullptr : eventSystems.front(); }
    // The top-most live canvas at or above the object; nullptr when there is none.
    Canvas* TopCanvasOf(const Engine::SceneObject& object) const;
    // Every live canvas at or below the object reads its tree again.
    void MarkCanvasesBelow(const Engine::SceneObject& object);
    // The live root canvases, in the order they became live.
    std::vector<Canvas*> RootCanvases() const;
    void UpdateLayouts();

private:
    Engine::World* world;
    std::vector<Canvas*> canvases;
    std::unordered_map<const Engine::SceneObject*, Canvas*> canvasObjects;
    std::vector<EventSystem*> eventSystems;
    int inputHandler = 0;
    int layoutHandler = 0;
    int hierarchyHandler = 0;
};

} // namespace Platform::UI
