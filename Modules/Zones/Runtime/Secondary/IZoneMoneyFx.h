#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// The particles played where a zone pays.
class IZoneMoneyFx {
public:
    virtual ~IZoneMoneyFx() = default;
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
