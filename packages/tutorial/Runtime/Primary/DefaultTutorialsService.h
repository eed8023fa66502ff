#pragma once

#include "packages/tutorial/Runtime/Primary/ITutorialsService.h"

namespace Tamsel::Tutorial {

// Stand-in until the tutorials land: there are none.
class DefaultTutorialsService : public ITutorialsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void OnGameplayEventTriggered(const std::string&) override {}
};

} // namespace Tamsel::Tutorial
