#pragma once

#include "Modules/Managers/Runtime/Secondary/IManagersView.h"

namespace Tamsel::Brovan::Managers {

// Stand-in until the managers land: there are no views.
class DefaultManagersView : public IManagersView {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Managers
