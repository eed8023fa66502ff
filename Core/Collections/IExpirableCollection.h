#pragma once

#include <cstdint>

namespace Tamsel::Core::Collections {

// A collection that tells, per element, whether the data held for it has expired.
template <class T>
class IExpirableCollection {
public:
    virtual ~IExpirableCollection() = default;
    virtual bool IsExpired(const T& element) const = 0;
    // The time of the element's last update, exact.
    virtual std::int32_t LastUpdateTime(const T& element) const = 0;
    virtual void SetAsUpdated(const T& element) = 0;
    virtual std::int32_t CalculateTimeToExpire(const T& element) const = 0;
};

} // namespace Tamsel::Core::Collections
