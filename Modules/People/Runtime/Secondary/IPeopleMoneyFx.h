#pragma once

#include <memory>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::People {

// The money effect over a person.
class IPeopleMoneyFx {
public:
    virtual ~IPeopleMoneyFx() = default;
    // Expires when the effect is gone (with the look it hung under); an effect that gives none (empty) is taken
    // to outlive its person.
    virtual std::weak_ptr<const void> LivenessHandle() const { return {}; }
    // Sits under the pivot, at its origin and unturned.
    virtual void BindView(Platform::Engine::Transform& pivot) = 0;
    // Activates the effect and plays its particles and its sound.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tamsel::Brovan::People
