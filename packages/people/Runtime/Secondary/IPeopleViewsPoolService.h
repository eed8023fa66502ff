#pragma once

#include <string_view>

namespace Tamsel::People {

class IPeopleView;

// Where people take their views from while they are in the world.
class IPeopleViewsPoolService {
public:
    virtual ~IPeopleViewsPoolService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // nullptr when the pool has no view for the type.
    virtual IPeopleView* Spawn(std::string_view peopleType) = 0;
    // A view the pool did not hand out is ignored.
    virtual void Despawn(IPeopleView& view) = 0;
};

} // namespace Tamsel::People
