/*
 * Declares the animation action that picks its name at random from a graph's list, using an
 * injected generator when there is one.
 */
#pragma once

#include "Game/People/Fsm/PeoplePlayAnimationBase.h"
#include "Platform/Fsm/MachineValue.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Brovan::Game::People {

// Plays one of `animationNames`, drawn on each entry.
class PeoplePlayRandomAnimation final : public PeoplePlayAnimationBase {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

protected:
    std::string AnimationName() override;

public:
    Platform::Fsm::MachineArray<std::string> animationNames;

private:
    // Not owned; while it is null, draws come from the shared generator instead.
    Platform::Engine::Random* random = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
