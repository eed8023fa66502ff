#pragma once

#include <vector>

namespace Tamsel::Zones {
class ISlotView;
}

namespace Tamsel::Brovan::Builders {

// A builder team's figures in the scene.
class IBuilderView {
public:
    virtual ~IBuilderView() = default;
    // One figure on each slot, in order, playing the slot's animation.
    virtual void ShowOnSlots(const std::vector<Tamsel::Zones::ISlotView*>& slots) = 0;
    virtual void Hide() = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Builders
