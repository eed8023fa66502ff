/*
 * Keeps a room's stored documents, its generators and the bubble that shows the stock in step. The
 * methods that change the stock go through the storage sub-controller and then call
 * OnStoredElementsUpdated, which tells the generators and redraws the bubble. The bubble is
 * borrowed from a pool on the first refresh of a built room and given back in Dispose. A room
 * without storage accepts the calls but changes nothing.
 */
#include "Game/Zones/Storage/StorageRoomController.h"

#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleView.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

StorageRoomController::StorageRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanZoneController(std::move(model)) {}

// The static empty string gives the reference something lasting to point to when there is no
// model.
const std::string& StorageRoomController::DocumentId() const {
    static const std::string none;
    return brovanModel() ? brovanModel()->brovanStaticModel().documentId : none;
}

// A room without storage counts as empty and also as not full, so a caller cannot take "not full"
// to mean that an add will succeed.
bool StorageRoomController::IsEmpty() const { return !HasStorage() || Storage().IsEmpty(); }

bool StorageRoomController::IsFull() const { return HasStorage() && Storage().IsFull(); }

// A refused change returns before the update, so generators and bubble are told only of real
// changes.
bool StorageRoomController::TryAddElement(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage() || !Storage().TryAddElement(elementId, amount)) return false;
    OnStoredElementsUpdated();
    return true;
}

bool StorageRoomController::TryRemoveElement(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage() || !Storage().TryRemoveElement(elementId, amount)) return false;
    OnStoredElementsUpdated();
    return true;
}

// May remove less than asked for; the return value is the amount taken, and 0 triggers no update.
std::int32_t StorageRoomController::RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount) {
    if (!HasStorage()) return 0;
    const std::int32_t removed = Storage().RemoveMaxElementsPossible(elementId, maxAmount);
    if (removed > 0) OnStoredElementsUpdated();
    return removed;
}

// Returns nothing, so a missing storage passes unnoticed by the caller.
void StorageRoomController::AddElementWithoutRestrictions(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage()) return;
    Storage().AddElementWithoutRestrictions(elementId, amount);
    OnStoredElementsUpdated();
}

// Goes over all generator children, built or not, before the bubble is redrawn.
void StorageRoomController::OnStoredElementsUpdated() {
    for (Brovan::Zones::BrovanZoneController* child : GameChildren())
        if (auto* generator = dynamic_cast<GeneratorZoneController*>(child)) generator->OnStoredElementsUpdated();
    RefreshBubble();
}

// The container is kept because the pool is resolved only when a bubble is first needed.
void StorageRoomController::Inject(Platform::DI::DiContainer& c) {
    BrovanZoneController::Inject(c);
    container = &c;
}

// The bubble goes back under DocumentId(), the key Spawn also uses. Clearing the pointer keeps a
// second Dispose from returning it twice.
void StorageRoomController::Dispose() {
    BrovanZoneController::Dispose();
    if (bubble && bubbles) bubbles->Despawn(DocumentId(), *bubble);
    bubble = nullptr;
}

// Prefers the bubble's own position, then the zone view's, and gives the origin when there is
// neither.
glm::vec3 StorageRoomController::GetDocumentBubblePosition() const {
    if (bubble) return bubble->GetDocumentBubblePosition();
    const Tamsel::Zones::IZoneView* view = BaseView();
    const auto* zoneView = dynamic_cast<const Brovan::Zones::BrovanZoneView*>(view);
    return zoneView ? zoneView->transform().position() : glm::vec3(0.0f);
}

// Safe to call at each change: spawning, placing and showing happen once, and later calls only
// update the numbers.
void StorageRoomController::RefreshBubble() {
    if (!IsBuilt() || !HasStorage()) return;
    if (!bubble) {
        // A pool or bubble that is not available yet is asked for again on the next refresh.
        if (!bubbles && container) bubbles = container->TryResolve<StorageRoomDocumentsBubbleViewPool>();
        bubble = bubbles ? bubbles->Spawn(DocumentId()) : nullptr;
        if (!bubble) return;
        // The pivot may be unset, in which case the bubble gets a null transform along with the
        // scale.
        if (const Brovan::Zones::BrovanZoneView* view = View()) {
            Platform::Engine::SceneObject* pivot = view->documentsIndicatorPivot.Get();
            bubble->SetData(pivot ? &pivot->transform() : nullptr, view->documentsIndicatorScale);
        }
        bubble->Show();
    }
    bubble->UpdateView(Storage().GetTotalStoredElements(), Storage().Capacity());
}

// The base refresh runs first; the update after it gives the room its bubble even if the stock has
// not changed.
void StorageRoomController::RefreshZoneLogicInternal() {
    BrovanZoneController::RefreshZoneLogicInternal();
    OnStoredElementsUpdated();
}

} // namespace Tamsel::Brovan::Game::Zones
