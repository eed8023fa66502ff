#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// A bubble over an office that offers its upgrade.
class OfficeUpgradeBubbleView final : public Platform::Engine::ClonableComponent<OfficeUpgradeBubbleView> {
public:
    static void DescribeFields(Platform::Fields::Fields<OfficeUpgradeBubbleView>&) {}

    // At the pivot with a uniform scale; nothing without a pivot.
    void SetData(const Platform::Engine::Transform* pivot, float scale);
    void Show();
    void Hide();
};

} // namespace Tamsel::Brovan::Zones
