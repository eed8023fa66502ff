/*
 * Sets up the pool of bubbles. The container argument only supplies its world: the pool gets a
 * KeptPoolContainer made from that world and CONTAINER_NAME, not the object passed in.
 */
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewPool.h"

#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Game::Employees {

DeliveryWorkerDocumentsBubbleViewPool::DeliveryWorkerDocumentsBubbleViewPool(
    DeliveryWorkerDocumentsBubbleView& bubbleTemplate, Platform::Engine::SceneObject& container,
    Platform::DI::DiContainer* injector)
    : pool(bubbleTemplate, Brovan::Zones::KeptPoolContainer(container.world(), CONTAINER_NAME), INITIAL_SIZE,
           injector) {}

} // namespace Tamsel::Brovan::Game::Employees
