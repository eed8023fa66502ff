#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::People {

// The money effect over a person.
class IPeopleMoneyFx {
public:
    virtual ~IPeopleMoneyFx() = default;
    // Sits under the pivot, at its origin and unturned.
    virtual void BindView(Platform::Engine::Transform& pivot) = 0;
    // Activates the effect and plays its particles and its sound.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tamsel::Brovan::People
