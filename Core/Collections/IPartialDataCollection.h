#pragma once

namespace Tamsel::Core::Collections {

// A collection that records, per element, whether the data held for it is partial or complete.
template <class T>
class IPartialDataCollection {
public:
    virtual ~IPartialDataCollection() = default;
    virtual bool IsComplete(const T& element) const = 0;
    virtual bool IsPartial(const T& element) const = 0;
    virtual void SetAsPartial(const T& element) = 0;
    virtual void SetAsComplete(const T& element) = 0;
};

} // namespace Tamsel::Core::Collections
