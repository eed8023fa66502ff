#pragma once

namespace Tamsel::Brovan::Game::Away {

// The lawyer draft's timer, ticked once with the whole time away (bound by the draft's installer).
class ILawyerDraftSystem {
public:
    virtual ~ILawyerDraftSystem() = default;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Tamsel::Brovan::Game::Away
