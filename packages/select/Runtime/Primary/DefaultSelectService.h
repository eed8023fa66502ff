#pragma once

#include "packages/select/Runtime/Primary/ISelectService.h"

namespace Tamsel::Select {

// Stand-in until tap selection lands: listens to nothing.
class DefaultSelectService : public ISelectService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Select
