#pragma once

#include "Modules/Trial/Runtime/Primary/ITrialTheatreService.h"

namespace Tamsel::Brovan::Trial {

// Stand-in until the trials land: there is nobody on stage.
class DefaultTrialTheatreService : public ITrialTheatreService {
public:
    void MakeCharactersLeave() override {}
};

} // namespace Tamsel::Brovan::Trial
