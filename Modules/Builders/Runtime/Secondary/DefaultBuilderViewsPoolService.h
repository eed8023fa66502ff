#pragma once

#include "Modules/Builders/Runtime/Secondary/IBuilderViewsPoolService.h"

namespace Tamsel::Brovan::Builders {

// No pools: teams have no figures.
class DefaultBuilderViewsPoolService : public IBuilderViewsPoolService {
public:
    void Initialize() override {}
    IBuilderView* Spawn(const std::string&) override { return nullptr; }
    void Despawn(IBuilderView&) override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Builders
