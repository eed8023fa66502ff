/*
 * Caches two child points of a visual template found by fixed path, and switches the trolley's
 * look by level.
 */
#include "Game/People/BrovanPeopleVisualData.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::People {

Platform::Engine::Transform* BrovanPeopleVisualData::FindAlertTransform() {
    alertTransform = transform().Find(ALERT_PATH);
    return alertTransform;
}

Platform::Engine::Transform* BrovanPeopleVisualData::FindTrolleyTransform() {
    trolleyTransform = transform().Find(TROLLEY_PATH);
    return trolleyTransform;
}

void BrovanPeopleVisualData::UpdateTrolley(int level) {
    // A trolley not found earlier is searched for again on each call.
    Platform::Engine::Transform* trolley = trolleyTransform ? trolleyTransform : FindTrolleyTransform();
    if (!trolley) return;
    const int count = trolley->childCount();
    // With 4 children, level 6 gives index 3; a negative level matches no index, so every child is
    // switched off.
    const int active = std::min(level, count - 1);
    for (int i = 0; i < count; ++i) trolley->GetChild(i)->gameObject().SetActive(i == active);
}

} // namespace Tamsel::Brovan::Game::People
