#pragma once

#include "Modules/Cases/Runtime/Primary/eERROR_CODES.h"

namespace Tamsel::Brovan::Cases {

class CaseModel;

// Fills a new case's clues from its row.
class ICaseCreator {
public:
    virtual ~ICaseCreator() = default;
    virtual eERROR_CODES CreateNewCase(CaseModel& model) = 0;
};

} // namespace Tamsel::Brovan::Cases
