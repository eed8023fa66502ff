#pragma once

#include "BaseGame/Debug/Debug.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/SceneObject.h"

#include <vector>

namespace Tamsel::Brovan::Game::Utils::Animations {

// What the informers do when their state is left: tell the Listener components of the animator's object,
// or when it has none those of the object and its ancestors, in the order found.
template <class Listener>
void NotifyAnimationFinished(const Platform::Engine::Animator& animator) {
    Platform::Engine::SceneObject& object = animator.gameObject();
    std::vector<Listener*> listeners = object.GetComponents<Listener>();
    if (listeners.empty())
        for (const Platform::Engine::SceneObject* o = &object; o; o = o->parent())
            for (Listener* l : o->GetComponents<Listener>()) listeners.push_back(l);
    if (listeners.empty()) {
        Tamsel::Debug::LogWarning("No listeners attached. Attach a listener or remove this StateMachineBehaviour.");
        return;
    }
    for (Listener* l : listeners) l->OnAnimationFinished();
}

} // namespace Tamsel::Brovan::Game::Utils::Animations
