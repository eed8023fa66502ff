/*
 * Lends bubbles to delivery workers from an internal pool and takes them back through Despawn, so
 * a caller holds a view only between the two calls.
 */
#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::Employees {

// The delivery workers' bubbles, kept across scene loads.
class DeliveryWorkerDocumentsBubbleViewPool {
public:
    static constexpr const char* CONTAINER_NAME = "DeliveryWorkerDocumentsBubbleViews";
    static constexpr int INITIAL_SIZE = 2;

    DeliveryWorkerDocumentsBubbleViewPool(DeliveryWorkerDocumentsBubbleView& bubbleTemplate,
                                          Platform::Engine::SceneObject& container,
                                          Platform::DI::DiContainer* injector);

    // None when no bubble can be made.
    DeliveryWorkerDocumentsBubbleView* Spawn() { return pool.Spawn(); }
    // Takes a reference, so a caller whose Spawn gave none has nothing to hand back and must check
    // the pointer first.
    void Despawn(DeliveryWorkerDocumentsBubbleView& view) { pool.Despawn(&view); }

private:
    Frameworks::Pools::InternalPool<DeliveryWorkerDocumentsBubbleView> pool;
};

} // namespace Tamsel::Brovan::Game::Employees
