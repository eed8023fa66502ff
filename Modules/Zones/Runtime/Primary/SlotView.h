#pragma once

#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "packages/zones/Runtime/Secondary/BaseSlotView.h"

namespace Tamsel::Brovan::Zones {

// A slot of the game's zones, of one of the game's slot types.
class SlotView : public Platform::Engine::ClonableComponent<SlotView, Tamsel::Zones::BaseSlotView> {
public:
    eSlotType _slotType = eSlotType::Worker;

    static void DescribeFields(Platform::Fields::Fields<SlotView>& f) {
        Tamsel::Zones::BaseSlotView::DescribeFields(f);
        f("_slotType", &SlotView::_slotType);
    }

    std::int32_t Type() const override { return static_cast<std::int32_t>(_slotType); }
};

} // namespace Tamsel::Brovan::Zones
