#pragma once

#include <string>

namespace Tamsel::Brovan::Season {

// The season's special case in the firm.
class ISeasonCaseService {
public:
    virtual ~ISeasonCaseService() = default;
    // Creates the case of that row and gives it to the meeting room; a failure is logged, never reported.
    virtual void CreateCase(const std::string& caseId) = 0;
};

} // namespace Tamsel::Brovan::Season
