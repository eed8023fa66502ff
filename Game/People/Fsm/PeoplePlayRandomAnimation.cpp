/*
 * Draws a name from the graph's list each time the action is entered.
 */
#include "Game/People/Fsm/PeoplePlayRandomAnimation.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"

namespace Tamsel::Brovan::Game::People {

void PeoplePlayRandomAnimation::Bind(Platform::Fsm::ActionParameters& parameters) {
    PeoplePlayAnimationBase::Bind(parameters);
    parameters.Bind("animationNames", animationNames);
}

void PeoplePlayRandomAnimation::Inject(Platform::DI::DiContainer& container) {
    random = container.TryResolve<Platform::Engine::Random>();
}

void PeoplePlayRandomAnimation::OnEnter() { PeoplePlayAnimationBase::OnEnter(); }

std::string PeoplePlayRandomAnimation::AnimationName() {
    const std::vector<std::string>& names = animationNames.Value();
    // An empty list has no index to draw, so it must return first; "none" then goes to Play like
    // any other name.
    if (names.empty()) return "none";
    Platform::Engine::Random& draw = random ? *random : Platform::Engine::Random::Shared();
    // The list size bounds the draw: with three names, Next(3) has to give 0, 1 or 2.
    return names[static_cast<std::size_t>(draw.Next(static_cast<int>(names.size())))];
}

} // namespace Tamsel::Brovan::Game::People
