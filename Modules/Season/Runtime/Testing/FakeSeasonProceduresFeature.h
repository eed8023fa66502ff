#pragma once

#include "Modules/Season/Runtime/Primary/DefaultSeasonProceduresFeature.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Season::Testing {

// No season by default: only the base types, so only a client of another type leaves. A test may switch a
// season on (its type, its client row, its procedure row, its id, whether it takes the lawyers it is shown),
// finish its case (the type is withdrawn from play) or switch it off again.
class FakeSeasonProceduresFeature : public ISeasonProceduresFeature {
public:
    bool IsFeatureActive() const override { return active; }
    std::string SeasonProcedureType() const override { return active ? seasonType : std::string(); }
    std::vector<std::string> GetProcedureTypes() const override {
        std::vector<std::string> types = BaseTypes();
        if (active && !caseFinished && !seasonType.empty()) types.push_back(seasonType);
        return types;
    }
    std::string GetSeasonClientId(const std::string& procedureType) const override {
        return active && procedureType == seasonType ? seasonClientId : std::string();
    }
    bool ShouldClientExitReception(const Zones::IZoneClient& client) const override {
        return !IsBaseType(client.ProcedureType()) && !active;
    }
    void OnOfficeProcedureFinished(const std::string& procedureType) override {
        if (active && procedureType == seasonType) ++seasonProceduresFinished;
    }
    bool HasClientFromSeason(const Zones::IOfficeRoom& office) const override {
        const Zones::IZoneClient* client = office.Client();
        return client && active && client->ProcedureType() == seasonType;
    }
    std::string CheckProcedureIdOverride(const std::string& defaultId,
                                         const Zones::IOfficeRoom& office) const override {
        return HasClientFromSeason(office) ? seasonProcedureId : defaultId;
    }
    std::string CheckProcedureTypeOverride(const std::string& defaultType,
                                           const Zones::IOfficeRoom& office) const override {
        return HasClientFromSeason(office) ? seasonType : defaultType;
    }
    void CheckLawyerSeasonalProcedure(Zones::IOfficeLawyer& lawyer) override {
        lawyersChecked.push_back(lawyer.FromGacha() ? "spin" : "draft");
        if (active && seasonalLawyers) lawyer.SetSeason(seasonId);
    }
    bool ShouldClientExitOffice(const Zones::IOfficeLawyer* officeLawyer,
                                const Zones::IZoneClient& client) const override {
        if (IsBaseType(client.ProcedureType())) return false;
        return !active || !officeLawyer || officeLawyer->Season() != seasonId;
    }

    static std::vector<std::string> BaseTypes() { return DefaultSeasonProceduresFeature::BaseTypes(); }
    static bool IsBaseType(const std::string& type) { return DefaultSeasonProceduresFeature::IsBaseType(type); }

    bool active = false;
    // The season's case is finished: its type brings no more clients.
    bool caseFinished = false;
    std::string seasonType;
    std::string seasonClientId;
    std::string seasonProcedureId;
    int seasonProceduresFinished = 0;
    std::string seasonId;
    bool seasonalLawyers = false;
    // "spin" or "draft" for each lawyer the rule was shown, in order.
    std::vector<std::string> lawyersChecked;
};

} // namespace Tamsel::Brovan::Season::Testing
