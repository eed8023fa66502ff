#pragma once

#include "Modules/Builders/Runtime/Primary/IBuildersService.h"

namespace Tamsel::Brovan::Builders {

// Stand-in until the builders land: there are no teams.
class DefaultBuildersService : public IBuildersService {
public:
    void Initialize() override {}
    void StartService() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Builders
