#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Zones {

// The marker over a level template that says the zone can be built: shown and hidden with its object.
class ZoneBuildIndicator : public Platform::Engine::ClonableComponent<ZoneBuildIndicator> {
public:
    static void DescribeFields(Platform::Fields::Fields<ZoneBuildIndicator>&) {}

    void Show();
    void Hide();
};

} // namespace Tamsel::Brovan::Zones
