#pragma once

#include "Game/People/Fsm/PeoplePlayAnimationBase.h"

namespace Tamsel::Brovan::Game::People {

// Plays the animation of the slot the person holds, in the slot's pose; without a slot or an
// animation of the slot, finishes at once.
class PeoplePlayCurrentSlotAnimation final : public PeoplePlayAnimationBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

protected:
    std::string AnimationName() override;
};

} // namespace Tamsel::Brovan::Game::People
