#pragma once

namespace Tamsel::Brovan::Cases {

// What a case is worth; the module does not read it.
class ICaseDataProvider {
public:
    virtual ~ICaseDataProvider() = default;
    virtual double CaseExperience() const = 0;
    virtual double CasePrize() const = 0;
};

} // namespace Tamsel::Brovan::Cases
