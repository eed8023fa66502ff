#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"

#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Zones {

Tamsel::Zones::IZoneView* BrovanZoneView::ParentZoneView() const {
    const Platform::Engine::SceneObject* parent = gameObject().parent();
    return parent ? parent->GetComponentInParent<Tamsel::Zones::IZoneView>() : nullptr;
}

} // namespace Tamsel::Brovan::Zones
