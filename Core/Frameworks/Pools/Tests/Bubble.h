#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Frameworks::Pools::Testing {

struct Services {};

// A pooled component of the tests that tells whether it was injected, and whether that happened before it woke.
class Bubble final : public Platform::Engine::ClonableComponent<Bubble>, public Platform::DI::IInjectable {
public:
    Bubble() = default;
    Bubble(const Bubble& other) : ClonableComponent<Bubble>(other) {} // a copy starts uninjected
    void Inject(Platform::DI::DiContainer& container) override {
        services = &container.Resolve<Services>();
        ++injections;
    }
    Services* services = nullptr;
    int injections = 0;
    bool injectedWhenAwoken = false;

protected:
    void Awake() override { injectedWhenAwoken = services != nullptr; }
};

} // namespace Tamsel::Frameworks::Pools::Testing
