/*
 * Gives the zoom point's place by reading its object's transform afresh on each call.
 */
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"

#include "Platform/Engine/Transform.h"

namespace Tamsel::Zones {

glm::vec3 ZoneZoomPoint::position() const { return transform().position(); }

} // namespace Tamsel::Zones
