#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonCaseService.h"

namespace Tamsel::Brovan::Season {

// No room takes a season's case.
class DefaultSeasonCaseService : public ISeasonCaseService {
public:
    void CreateCase(const std::string&) override {}
};

} // namespace Tamsel::Brovan::Season
