/*
 * Switches the indicator by activating or deactivating its whole scene object, keeping no flag.
 */
#include "Modules/Zones/Runtime/Primary/ZoneBuildIndicator.h"

#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Zones {

void ZoneBuildIndicator::Show() { gameObject().SetActive(true); }

void ZoneBuildIndicator::Hide() { gameObject().SetActive(false); }

} // namespace Tamsel::Brovan::Zones
