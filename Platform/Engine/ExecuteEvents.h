#pragma once

#include "Platform/Engine/SceneObject.h"

#include <vector>

namespace Platform::Engine {

// Delivery of UI events to the components that handle them, by handler interface (IPointerClickHandler,
// IDragHandler, ...). Only live components (active and enabled) handle events; a handler that destroys its
// object at once ends the delivery to that object.
class ExecuteEvents {
public:
    // Calls `call(handler&)` on every live handler of the object, in component order; whether there was one.
    template <class Handler, class Call>
    static bool Execute(SceneObject& target, Call&& call) {
        const Ref<SceneObject> alive(&target);
        std::vector<Ref<Component>> found = LiveHandlers<Handler>(target);
        for (const Ref<Component>& component : found) {
            if (!alive) break;
            if (Component* c = component.Get())
                if (c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
        }
        return !found.empty();
    }

    // The object itself or its nearest ancestor with a live handler; nullptr when there is none.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->parent())
            if (HasLiveHandler<Handler>(*o)) return o;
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
    static bool HasLiveHandler(const SceneObject& target) {
        if (!target.activeInHierarchy()) return false;
        for (const auto& c : target.components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
        return false;
    }

    template <class Handler>
    static std::vector<Ref<Component>> LiveHandlers(const SceneObject& target) {
        std::vector<Ref<Component>> found;
        if (!target.activeInHierarchy()) return found;
        for (const auto& c : target.components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) found.emplace_back(c.get());
        return found;
    }
};

} // namespace Platform::Engine
