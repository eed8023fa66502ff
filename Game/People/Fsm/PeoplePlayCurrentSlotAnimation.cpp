/*
 * Takes the animation name from the view of the person's locked slot and puts the person in that
 * slot's pose before playing it.
 */
#include "Game/People/Fsm/PeoplePlayCurrentSlotAnimation.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Game/People/Fsm/PeoplePersonParts.h"
#include "Platform/Fsm/ActionParameters.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"

namespace Tamsel::Brovan::Game::People {

void PeoplePlayCurrentSlotAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeoplePlayAnimationBase::Bind(parameters);
}

void PeoplePlayCurrentSlotAnimation::OnEnter() {
    const std::string name = AnimationName();
    // Here "none" means nothing to play, so the person is neither moved nor animated, and no end
    // report follows to send finishEvent.
    if (name != "none") {
        TeleportToSlot(Person, LockedSlot(Person));
        Play(name);
    }
    Finish();
}

std::string PeoplePlayCurrentSlotAnimation::AnimationName() {
    const Tamsel::Zones::SlotController* slot = LockedSlot(Person);
    // Only a BaseSlotView carries an animation; another kind of view gives null and so "none".
    const auto* view = slot ? dynamic_cast<const Tamsel::Zones::BaseSlotView*>(slot->View()) : nullptr;
    return view && view->hasAnimationAssociated ? view->animationName : std::string("none");
}

} // namespace Tamsel::Brovan::Game::People
