#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones {
class IOfficeRoom;
class IOfficeLawyer;
class IZoneClient;
} // namespace Tamsel::Brovan::Zones

namespace Tamsel::Brovan::Season {

// The season's own procedure type as the rooms, clients and marketing ask about it. The rules about offices
// and lawyers join it with the systems they name.
class ISeasonProceduresFeature {
public:
    virtual ~ISeasonProceduresFeature() = default;
    // The current season has its "PROCEDURES" feature active.
    virtual bool IsFeatureActive() const = 0;
    // The current season's procedure type; empty without one.
    virtual std::string SeasonProcedureType() const = 0;
    // The base types "TRAFFIC", "DIVORCE", "HACKING", then the season's type while it may bring clients.
    virtual std::vector<std::string> GetProcedureTypes() const = 0;
    // The season's client row for its own type while the feature is active; else empty.
    virtual std::string GetSeasonClientId(const std::string& procedureType) const = 0;
    // A client of a seasonal type leaves the reception while the feature is not active.
    virtual bool ShouldClientExitReception(const Zones::IZoneClient& client) const = 0;
    // Counts a finished procedure of the season's type towards the season.
    virtual void OnOfficeProcedureFinished(const std::string& procedureType) = 0;
    // The office serves a client of the season's type while the feature is active.
    virtual bool HasClientFromSeason(const Zones::IOfficeRoom& office) const = 0;
    // The season's procedure row id for such an office; else the default.
    virtual std::string CheckProcedureIdOverride(const std::string& defaultId,
                                                 const Zones::IOfficeRoom& office) const = 0;
    // The season's procedure type for such an office; else the default.
    virtual std::string CheckProcedureTypeOverride(const std::string& defaultType,
                                                   const Zones::IOfficeRoom& office) const = 0;
    // While the feature is active and the season's rule picks this lawyer (a spin's or a draft's), the lawyer
    // serves the current season.
    virtual void CheckLawyerSeasonalProcedure(Zones::IOfficeLawyer& lawyer) = 0;
    // A client of a seasonal type leaves an office while the feature is not active, or while the office's lawyer
    // (null: none) does not serve the current season; a client of a base type never does.
    virtual bool ShouldClientExitOffice(const Zones::IOfficeLawyer* officeLawyer,
                                        const Zones::IZoneClient& client) const = 0;
};

} // namespace Tamsel::Brovan::Season
