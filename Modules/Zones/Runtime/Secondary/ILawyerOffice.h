#pragma once

#include <string>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Zones {

class IOfficeLawyer;

// An office room as the lawyers registry places lawyers in it and pays them: the office zone implements it.
class ILawyerOffice {
public:
    virtual ~ILawyerOffice() = default;
    // The office's zone.
    virtual Tamsel::Zones::ZoneController& Zone() = 0;
    // The lawyer working here; null without one.
    virtual IOfficeLawyer* Lawyer() const = 0;
    // Takes the lawyer (a null one is ignored); its attributes are applied to the office unless it comes back
    // from the save, whose bonuses hold their effect already.
    virtual void AssociateLawyer(IOfficeLawyer* lawyer, bool fromLoad) = 0;
    // Takes the lawyer's attributes off the office and lets it go; nothing without a lawyer.
    virtual void FreeLawyer() = 0;
    // The row's procedure type, without the season's replacement.
    virtual const std::string& ProcedureType() const = 0;
    // Seconds a procedure takes here; 0 when the instant chance is included and comes up.
    virtual float GetProcedureDuration(bool includeInstantJobChance) = 0;
};

} // namespace Tamsel::Brovan::Zones
