#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonTimeProvider.h"

namespace Tamsel::Brovan::Season {

// A clock that stands at 0: no season ever starts by it.
class DefaultSeasonTimeProvider : public ISeasonTimeProvider {
public:
    std::int32_t GetCurrentTimestamp() const override { return 0; }
};

} // namespace Tamsel::Brovan::Season
