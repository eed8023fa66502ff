#pragma once

#include "Platform/Engine/SceneObject.h"

#include <vector>

namespace Platform::Engine {

// Delivery of UI events to the components that handle them, by handler interface (IDragHandler, ...).
// Only live components (active and enabled) handle events.
class ExecuteEvents {
public:
    // Calls `call(handler&)` on every live handler of the object, in component order; whether there was one.
    template <class Handler, class Call>
    static bool Execute(SceneObject& target, Call&& call) {
        std::vector<Handler*> found = LiveHandlers<Handler>(target);
        for (Handler* h : found) call(*h);
        return !found.empty();
    }

    // The object itself or its nearest ancestor with a live handler; nullptr when there is none.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->parent())
            if (!LiveHandlers<Handler>(*o).empty()) return o;
        return nullptr;
    }

    // Execute on GetEventHandler(root); the object that handled it, or nullptr.
    template <class Handler, class Call>
    static SceneObject* ExecuteHierarchy(SceneObject& root, Call&& call) {
        SceneObject* handler = GetEventHandler<Handler>(&root);
        if (handler) Execute<Handler>(*handler, call);
        return handler;
    }

private:
    template <class Handler>
    static std::vector<Handler*> LiveHandlers(const SceneObject& target) {
        std::vector<Handler*> found;
        if (!target.activeInHierarchy()) return found;
        for (const auto& c : target.components())
            if (c->isActiveAndEnabled())
                if (auto* h = dynamic_cast<Handler*>(c.get())) found.push_back(h);
        return found;
    }
};

} // namespace Platform::Engine
