#pragma once

#include "Modules/People/Runtime/Secondary/IPeopleMoneyFx.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Brovan::Game::People {

// The money effect over a person. Its particles and sound are counted: the engine plays neither headless.
class PeopleMoneyFx final : public Platform::Engine::ClonableComponent<PeopleMoneyFx>,
                            public Brovan::People::IPeopleMoneyFx {
public:
    PeopleMoneyFx() = default;
    PeopleMoneyFx(const PeopleMoneyFx& other) : ClonableComponent(other), IPeopleMoneyFx(other) {}

    std::weak_ptr<const void> LivenessHandle() const override { return aliveHandle(); }
    void BindView(Platform::Engine::Transform& pivot) override;
    void Show() override;
    void Hide() override;

    int particlePlays() const { return particlePlays_; }
    int soundPlays() const { return soundPlays_; }
    bool particlesPlaying() const { return particlesPlaying_; }

private:
    int particlePlays_ = 0;
    int soundPlays_ = 0;
    bool particlesPlaying_ = false;
};

} // namespace Tamsel::Brovan::Game::People
