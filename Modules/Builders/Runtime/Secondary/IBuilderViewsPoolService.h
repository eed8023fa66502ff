#pragma once

#include <string>

namespace Tamsel::Brovan::Builders {

class IBuilderView;

// The builder teams' views, one pool per colour.
class IBuilderViewsPoolService {
public:
    virtual ~IBuilderViewsPoolService() = default;
    virtual void Initialize() = 0;
    // Null when there is no pool of that colour.
    virtual IBuilderView* Spawn(const std::string& builderType) = 0;
    virtual void Despawn(IBuilderView& view) = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Builders
