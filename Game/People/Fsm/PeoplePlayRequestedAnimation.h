#pragma once

#include "Game/People/Fsm/PeoplePlayAnimationBase.h"

namespace Tamsel::Brovan::Game::People {

// Plays the state named by the person's current animation request; "none" without one.
class PeoplePlayRequestedAnimation final : public PeoplePlayAnimationBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

protected:
    std::string AnimationName() override;
};

} // namespace Tamsel::Brovan::Game::People
