/*
 * Recycles bubble views through a free list instead of making one for each use. The constructor
 * fills the list; Spawn takes the view returned last, and copies the template again, without a
 * cap, when the list is empty. Views in use are not tracked, so a caller has to hand its view back
 * through Despawn.
 */
#include "Game/Zones/MeetingRoom/CaseBubblesViewPool.h"

#include "Game/Zones/MeetingRoom/CaseBubbleView.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Zones {

CaseBubblesViewPool::CaseBubblesViewPool(const CaseBubbleView& bubbleTemplate,
                                         Platform::Engine::SceneObject& commonContainer,
                                         Platform::DI::DiContainer* container)
    : bubbleTemplate(bubbleTemplate), parent(commonContainer.world().CreateObject(CONTAINER_NAME, &commonContainer)),
      container(container) {
    for (int i = 0; i < INITIAL_SIZE; ++i)
        if (CaseBubbleView* made = Make()) free.push_back(made);
}

CaseBubbleView* CaseBubblesViewPool::Make() {
    CaseBubbleView* made =
        Platform::DI::SceneInjection::InstantiatePrefabForComponent(container, bubbleTemplate, &parent);
    if (made) made->gameObject().SetActive(false);
    return made;
}

CaseBubbleView* CaseBubblesViewPool::Spawn() {
    if (free.empty()) return Make();
    CaseBubbleView* bubble = free.back();
    free.pop_back();
    return bubble;
}

void CaseBubblesViewPool::Despawn(CaseBubbleView& bubble) {
    bubble.gameObject().SetActive(false);
    // A view returned twice is listed once; otherwise two later Spawn calls would hand out the
    // same view.
    if (std::find(free.begin(), free.end(), &bubble) == free.end()) free.push_back(&bubble);
}

} // namespace Tamsel::Brovan::Game::Zones
