#pragma once

#include <memory>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// The particles played where a zone pays.
class IZoneMoneyFx {
public:
    virtual ~IZoneMoneyFx() = default;
    // Expires when the effect is gone (with the zone view it hung under); an effect that gives none (empty) is
    // taken to outlive its zone.
    virtual std::weak_ptr<const void> LivenessHandle() const { return {}; }
    // Under the pivot (local position zero, no local rotation) when there is one.
    virtual void BindView(Platform::Engine::Transform* pivot) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Hands out money effects and takes them back.
class IZoneMoneyFxPool {
public:
    virtual ~IZoneMoneyFxPool() = default;
    // None when no marker can be made.
    virtual IZoneMoneyFx* Spawn() = 0;
    virtual void Despawn(IZoneMoneyFx& fx) = 0;
};

} // namespace Tamsel::Brovan::Zones
