/*
 * Keeps a list of the colliders inside the trigger and derives the door's state from it: each
 * change to the list ends in Refresh, which closes the door on an empty list and opens it
 * otherwise. Dispose and the start of Initialize clear the list without that step.
 */
#include "Game/Doors/DoorSensor.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Doors {

void DoorSensor::Initialize() {
    activators.clear();
    if (!doorView) RefreshComponents();
    Refresh();
}

void DoorSensor::RefreshComponents() {
    boxCollider = gameObject().GetComponent<Platform::Engine::BoxCollider>();
    doorView = gameObject().GetComponent<DoorView>();
}

void DoorSensor::Refresh() {
    DoorView* door = doorView.Get();
    if (!door) return;
    if (activators.empty())
        door->Close();
    else
        door->Open();
}

void DoorSensor::Dispose() { activators.clear(); }

void DoorSensor::OnCharacterEnter(Platform::Engine::Collider& collider) {
    // One entry per collider lets a single exit remove it, however many enters came before.
    if (Contains(collider)) return;
    activators.push_back(&collider);
    Refresh();
}

void DoorSensor::OnCharacterExit(Platform::Engine::Collider& collider) {
    auto found = std::find(activators.begin(), activators.end(), &collider);
    if (found == activators.end()) return;
    activators.erase(found);
    Refresh();
}

void DoorSensor::OnColliderChange(Platform::Engine::BoxCollider& collider) { collider.isTrigger = true; }

bool DoorSensor::Contains(const Platform::Engine::Collider& collider) const {
    return std::find(activators.begin(), activators.end(), &collider) != activators.end();
}

} // namespace Tamsel::Brovan::Game::Doors
