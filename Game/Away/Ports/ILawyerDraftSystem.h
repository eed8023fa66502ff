#pragma once

namespace Tamsel::Brovan::Game::Away {

// The lawyer draft's timer, ticked once with the whole time away (the lawyer draft binds it).
class ILawyerDraftSystem {
public:
    virtual ~ILawyerDraftSystem() = default;
    virtual void Tick(float deltaTime) = 0;
};

// Until the draft lands: nothing to advance.
class NoLawyerDraftSystem : public ILawyerDraftSystem {
public:
    void Tick(float) override {}
};

} // namespace Tamsel::Brovan::Game::Away
