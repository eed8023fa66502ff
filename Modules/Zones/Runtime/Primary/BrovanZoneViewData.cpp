/*
 * Carries a template's two references over to a copy: the copy constructor remembers them relative
 * to the source's object, and BindToCopy() later applies them to the copy's own object.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneViewData.h"

namespace Tamsel::Brovan::Zones {

BrovanZoneViewData::BrovanZoneViewData(const BrovanZoneViewData& other)
    : ClonableComponent(other), BuildIndicator(other.BuildIndicator), Trolley(other.Trolley) {
    buildIndicatorInCopy.Remember(other.gameObject(), other.BuildIndicator);
    trolleyInCopy.Remember(other.gameObject(), other.Trolley);
}

void BrovanZoneViewData::BindToCopy() {
    buildIndicatorInCopy.Apply(gameObject(), BuildIndicator);
    trolleyInCopy.Apply(gameObject(), Trolley);
}

} // namespace Tamsel::Brovan::Zones
