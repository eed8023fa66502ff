/*
 * Answers the procedure questions as they stand without a season: ids and types come back
 * unchanged, the hooks do nothing and no client belongs to a season. The one real decision is
 * whether a client's procedure type is in BASE_PROCEDURES. That one list gives both the types in
 * play and the two exit checks, so a client whose type is offered is not sent away.
 */
#pragma once

#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {

// Stand-in until the seasons land: no season, so only the base types are in play and a client of any other type
// leaves.
class DefaultSeasonProceduresFeature : public ISeasonProceduresFeature {
public:
    bool IsFeatureActive() const override { return false; }
    std::string SeasonProcedureType() const override { return {}; }
    std::vector<std::string> GetProcedureTypes() const override { return BaseTypes(); }
    std::string GetSeasonClientId(const std::string&) const override { return {}; }
    bool ShouldClientExitReception(const Zones::IZoneClient& client) const override {
        return !IsBaseType(client.ProcedureType());
    }
    void OnOfficeProcedureFinished(const std::string&) override {}
    bool HasClientFromSeason(const Zones::IOfficeRoom&) const override { return false; }
    std::string CheckProcedureIdOverride(const std::string& defaultId, const Zones::IOfficeRoom&) const override {
        return defaultId;
    }
    std::string CheckProcedureTypeOverride(const std::string& defaultType, const Zones::IOfficeRoom&) const override {
        return defaultType;
    }
    void CheckLawyerSeasonalProcedure(Zones::IOfficeLawyer&) override {}
    // The same test as at the reception; the lawyer is not read, so a null one makes no
    // difference.
    bool ShouldClientExitOffice(const Zones::IOfficeLawyer*, const Zones::IZoneClient& client) const override {
        return !IsBaseType(client.ProcedureType());
    }

    // Builds a new vector, so a caller may change its copy without touching the constants.
    static std::vector<std::string> BaseTypes() {
        const auto& base = Procedures::ProcedureConstants::BASE_PROCEDURES;
        return {base.begin(), base.end()};
    }
    // The match is exact, so a type that differs only in case is not a base type.
    static bool IsBaseType(const std::string& type) {
        const auto& base = Procedures::ProcedureConstants::BASE_PROCEDURES;
        return std::find(base.begin(), base.end(), type) != base.end();
    }
};

} // namespace Tamsel::Brovan::Season
