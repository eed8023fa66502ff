#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <glm/vec3.hpp>

namespace Tamsel::Zones {

// The point a camera centres on, and how far it zooms, when something focuses on a zone.
class ZoneZoomPoint : public Platform::Engine::ClonableComponent<ZoneZoomPoint> {
public:
    float _zoom = 0.5f;

    static void DescribeFields(Platform::Fields::Fields<ZoneZoomPoint>& f) { f("_zoom", &ZoneZoomPoint::_zoom); }

    // World position.
    glm::vec3 position() const;
    float zoom() const { return _zoom; }
};

} // namespace Tamsel::Zones
