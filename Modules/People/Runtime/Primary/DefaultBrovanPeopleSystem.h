#pragma once

#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"

namespace Tamsel::Brovan::People {

// Stand-in until the people land: there are no characters.
class DefaultBrovanPeopleSystem : public IBrovanPeopleSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::People
