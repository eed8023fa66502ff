#pragma once

namespace Tamsel::Core {

class CallBase;

// An optional observer of every call's start and end. Nothing binds one; calls skip it when none is bound.
class IServerCallEventsListener {
public:
    virtual ~IServerCallEventsListener() = default;
    virtual void OnServerCallStart(CallBase& call) = 0;
    virtual void OnServerCallFinished(CallBase& call, bool hasSucceed) = 0;
};

} // namespace Tamsel::Core
