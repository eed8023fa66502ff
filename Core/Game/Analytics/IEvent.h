#pragma once

#include <memory>

namespace Tamsel::Analytics {

// The marker of analytics event records. Events are plain records made by the sender; Clone lets a
// recorder keep a copy.
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual std::unique_ptr<IEvent> Clone() const = 0;
};

template <class Derived, class Base = IEvent>
class EventBase : public Base {
public:
    using Base::Base;
    std::unique_ptr<IEvent> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Tamsel::Analytics
