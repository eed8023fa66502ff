#pragma once

#include "Game/Doors/DoorView.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Brovan::Game::Doors {

// The trigger area of a door: the door stands open exactly while at least one character's collider is
// inside. A collider counts once however often it enters.
class DoorSensor : public Platform::Engine::ClonableComponent<DoorSensor> {
public:
    Platform::Engine::Ref<Platform::Engine::BoxCollider> boxCollider;
    Platform::Engine::Ref<DoorView> doorView;

    static void DescribeFields(Platform::Fields::Fields<DoorSensor>& f) {
        f("boxCollider", &DoorSensor::boxCollider);
        f("doorView", &DoorSensor::doorView);
    }

    void Initialize();
    // Takes the box collider and the door view on the sensor's object.
    void RefreshComponents();
    void Refresh();
    // Forgets who is inside, leaving the door as it is.
    void Dispose();
    void OnCharacterEnter(Platform::Engine::Collider& collider);
    void OnCharacterExit(Platform::Engine::Collider& collider);
    // Makes the given box the sensor's trigger area.
    void OnColliderChange(Platform::Engine::BoxCollider& collider);

    int ActivatorCount() const { return static_cast<int>(activators.size()); }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override { Dispose(); }
    void OnTriggerEnter(Platform::Engine::Collider& other) override { OnCharacterEnter(other); }
    void OnTriggerExit(Platform::Engine::Collider& other) override { OnCharacterExit(other); }

private:
    bool Contains(const Platform::Engine::Collider& collider) const;

    std::vector<Platform::Engine::Collider*> activators;
};

} // namespace Tamsel::Brovan::Game::Doors
