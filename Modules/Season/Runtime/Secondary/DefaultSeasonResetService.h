#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonResetService.h"

namespace Tamsel::Brovan::Season {

// Nothing of a season stays in the game to take out.
class DefaultSeasonResetService : public ISeasonResetService {
public:
    void ResetSeasonData() override {}
};

} // namespace Tamsel::Brovan::Season
