#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleGender.h"

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::People {

// What a shown visual tells the person about itself: the authored gender and the point alerts and effects sit on.
class IBrovanPeopleVisualData {
public:
    virtual ~IBrovanPeopleVisualData() = default;
    virtual eBrovanPeopleGender Gender() const = 0;
    // Null until found, or when the visual has none.
    virtual Platform::Engine::Transform* AlertTransform() const = 0;
    virtual Platform::Engine::Transform* FindAlertTransform() = 0;
};

} // namespace Tamsel::Brovan::People
