#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// The marker over a built zone that can level up and whose next level the money covers.
class IUpgradableZoneView {
public:
    virtual ~IUpgradableZoneView() = default;
    // To the pivot's world position when there is one; the uniform local scale in any case.
    virtual void BindView(const Platform::Engine::Transform* pivot, float scale) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Hands out upgrade markers and takes them back.
class IUpgradableZoneViewPool {
public:
    virtual ~IUpgradableZoneViewPool() = default;
    // None when no marker can be made.
    virtual IUpgradableZoneView* Spawn() = 0;
    virtual void Despawn(IUpgradableZoneView& view) = 0;
};

} // namespace Tamsel::Brovan::Zones
