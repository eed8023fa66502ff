#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

// Stand-in until the time reducer lands: no wait is shortened.
class DefaultGameProgressTimeReducerService : public IGameProgressTimeReducerService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
