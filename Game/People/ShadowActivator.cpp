/*
 * Switches the shadow object of a person's visual off or on as the person's collider enters or
 * leaves the trigger.
 */
#include "Game/People/ShadowActivator.h"

#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::People {

void ShadowActivator::SetShadowActive(Platform::Engine::Collider& other, bool active) {
    const auto* view = other.gameObject().GetComponent<BrovanPeopleView>();
    BrovanPeopleVisualData* visualData = view ? view->BrovanVisualData() : nullptr;
    if (!visualData) return;
    // The path is resolved from the visual and not from the view, on each call, so a replaced
    // visual needs no update here.
    if (Platform::Engine::Transform* shadow = visualData->transform().Find(SHADOW_PATH))
        shadow->gameObject().SetActive(active);
}

} // namespace Tamsel::Brovan::Game::People
