#pragma once

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// The marker over a zone that is waiting for its employee.
class IEmployeeNeededView {
public:
    virtual ~IEmployeeNeededView() = default;
    // To the pivot's world position when there is one; the uniform local scale in any case.
    virtual void BindView(const Platform::Engine::Transform* pivot, float scale) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Hands out employee-needed markers and takes them back.
class IEmployeeNeededViewPool {
public:
    virtual ~IEmployeeNeededViewPool() = default;
    // None when no marker can be made.
    virtual IEmployeeNeededView* Spawn() = 0;
    virtual void Despawn(IEmployeeNeededView& view) = 0;
};

} // namespace Tamsel::Brovan::Zones
