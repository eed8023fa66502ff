#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Investigation {

// What an investigation needs before it starts: its price and its parents.
class IInvestigationRequirementsService {
public:
    virtual ~IInvestigationRequirementsService() = default;
    virtual bool CanAffordPrice(double amount) const = 0;
    // True for an empty list.
    virtual bool AreParentInvestigationsUnlocked(const std::vector<std::string>& parentIds) const = 0;
    // Pays the amount for the investigation of that id; true when paid.
    virtual bool TryPayPrice(double amount, const std::string& id) = 0;
};

} // namespace Tamsel::Brovan::Investigation
