/*
 * Declares the animation action whose name comes straight from a graph parameter.
 */
#pragma once

#include "Game/People/Fsm/PeoplePlayAnimationBase.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::People {

// Plays the animation `animationName`.
class PeoplePlayAnimation final : public PeoplePlayAnimationBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

protected:
    // Read on each entry, so a changed machine value takes effect the next time the state is
    // entered.
    std::string AnimationName() override { return animationName.Value(); }

public:
    Platform::Fsm::MachineString animationName;
};

} // namespace Tamsel::Brovan::Game::People
