#pragma once

#include "Platform/Common/IDisposable.h"

namespace Tamsel::Frameworks::Pools {

// A pool of scene objects made from a template, handed out by their component T and given back.
template <class T>
class IPool : public Platform::IDisposable {
public:
    // An idle object, now active; the caller places it. nullptr only when no object can be made.
    virtual T* Spawn() = 0;
    // Gives an object back; one that is not the pool's is ignored.
    virtual void Despawn(T* element) = 0;
    // Destroys every object of the pool; the pool stays usable.
    void Dispose() override = 0;
};

} // namespace Tamsel::Frameworks::Pools
