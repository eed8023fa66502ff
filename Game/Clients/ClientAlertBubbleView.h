#pragma once

#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Clients {

// An alert bubble over a client's head: it shows itself and plays its particles, when it has any.
class ClientAlertBubbleView : public Platform::Engine::ClonableComponent<ClientAlertBubbleView>,
                              public Brovan::Clients::IClientAlertBubbleView {
public:
    // The kind, as its number (PROCEDURE 0, QUEUE 3, SIT 4, TIME 5).
    std::int32_t clientAlert = 0;
    // May be absent.
    Platform::Engine::Ref<Platform::Engine::ParticleSystem> particleSystem;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("clientAlert", &C::clientAlert);
        f("particleSystem", &C::particleSystem);
    }

    ClientAlertBubbleView() = default;
    // A copy's references still name the template's particles until they are first used (see OwnParticles).
    ClientAlertBubbleView(const ClientAlertBubbleView& other);

    Brovan::Clients::eClientAlert Alert() const override {
        return static_cast<Brovan::Clients::eClientAlert>(clientAlert);
    }
    void BindView(Platform::Engine::Transform* parent) override;
    void Show(const std::string& procedureType) override;
    void Hide() override;

protected:
    // The particles the reference names, or, in a copy made from a template, those at the same place below the
    // copy (the reference is pointed at them).
    Platform::Engine::ParticleSystem* OwnParticles(Platform::Engine::Ref<Platform::Engine::ParticleSystem>& particles);

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> copiedFrom;
};

} // namespace Tamsel::Brovan::Game::Clients
