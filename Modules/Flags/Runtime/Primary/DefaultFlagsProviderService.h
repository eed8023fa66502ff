#pragma once

#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"

namespace Tamsel::Brovan::Flags {

// Stand-in until the flags land: holds none.
class DefaultFlagsProviderService : public IFlagsProviderService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Flags
