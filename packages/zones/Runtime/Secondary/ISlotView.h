#pragma once

namespace Tamsel::Zones {

// A slot's object in a zone's view: a place that one person holds at a time. What a slot offers comes with
// the zones' slots.
class ISlotView {
public:
    virtual ~ISlotView() = default;
};

} // namespace Tamsel::Zones
