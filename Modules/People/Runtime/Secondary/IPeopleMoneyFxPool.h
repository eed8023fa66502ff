#pragma once

namespace Tamsel::Brovan::People {

class IPeopleMoneyFx;

// Where people take their money effects from.
class IPeopleMoneyFxPool {
public:
    virtual ~IPeopleMoneyFxPool() = default;
    // Null when the pool can make none.
    virtual IPeopleMoneyFx* Spawn() = 0;
    // An effect the pool did not hand out is ignored.
    virtual void Despawn(IPeopleMoneyFx& effect) = 0;
};

} // namespace Tamsel::Brovan::People
