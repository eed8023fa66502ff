#pragma once

namespace Platform {

// Releases what an object holds before it goes; the container calls it at the end of its context for the
// objects bound under this interface.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Platform
