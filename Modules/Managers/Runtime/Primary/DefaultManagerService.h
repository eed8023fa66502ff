#pragma once

#include "Modules/Managers/Runtime/Primary/IManagerService.h"

namespace Tamsel::Brovan::Managers {

// Stand-in until the managers land: none is hired.
class DefaultManagerService : public IManagerService {
public:
    void Initialize() override {}
    void InitializeScene(IManagersView&) override {}
    void Dispose() override {}
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
};

} // namespace Tamsel::Brovan::Managers
