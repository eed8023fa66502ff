#pragma once

#include "Platform/Common/IDisposable.h"

namespace Platform::DI {

// Roles the container drives for the objects bound under them: Initialize once after the context is built
// (in binding order), Tick once a frame (in binding order); IDisposable::Dispose at the end of the context
// (in reverse order of creation).
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

using Platform::IDisposable;

// The interfaces a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo:
//   class MessageBus : public IMessageBus { public: using Interfaces = DI::InterfaceList<IMessageBus, IDisposable>; };
template <class... Is>
struct InterfaceList {};

} // namespace Platform::DI
