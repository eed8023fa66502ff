#pragma once

#include <cstdint>

namespace Tamsel::Save {

// The clock that save times are measured on: server Unix seconds.
class ISaveTimeReader {
public:
    virtual ~ISaveTimeReader() = default;
    virtual std::int32_t GetCurrentTimestamp() const = 0;
};

} // namespace Tamsel::Save
