/*
 * Ties the names used in scene data to the C++ types of the document bubbles. The names are plain
 * strings, so renaming a class does not change them, and changing a string breaks scene data that
 * uses the old one.
 */
#include "Game/Employees/Delivery/DocumentsComponents.h"

#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewAnimationEvents.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::Employees {

void RegisterDocumentsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<Zones::StorageRoomDocumentsBubbleView>("StorageRoomDocumentsBubbleView");
    registry.Register<DeliveryWorkerDocumentsBubbleView>("DeliveryWorkerDocumentsBubbleView");
    registry.Register<DeliveryWorkerDocumentsBubbleViewAnimationEvents>(
        "DeliveryWorkerDocumentsBubbleViewAnimationEvents");
    // A state machine behaviour, not a component, so it has its own registration call.
    registry.RegisterBehaviour<DeliveryWorkerDocumentsBubbleClipEvent>("DeliveryWorkerDocumentsBubbleClipEvent");
}

} // namespace Tamsel::Brovan::Game::Employees
