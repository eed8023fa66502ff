#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace Tamsel::Messaging {

// The identity of a handler: the receiver object and the operation. Two registrations of the same member
// function on the same object are the same handler; a callable registered on its own gets a fresh identity
// that Subscribe returns.
class HandlerId {
public:
    HandlerId() = default;

    template <class R, class M>
    static HandlerId ForMember(const R* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large");
        HandlerId id;
        id.receiver = receiver;
        id.operationType = std::type_index(typeid(M));
        std::memcpy(id.operation.data(), &method, sizeof(M));
        return id;
    }

    static HandlerId Fresh();

    bool operator==(const HandlerId& other) const {
        return receiver == other.receiver && operationType == other.operationType && operation == other.operation;
    }

private:
    using Bytes = std::array<unsigned char, 32>;
    const void* receiver = nullptr;
    std::type_index operationType = std::type_index(typeid(void));
    Bytes operation{};
};

} // namespace Tamsel::Messaging
