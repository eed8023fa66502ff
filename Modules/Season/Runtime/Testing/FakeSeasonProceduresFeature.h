#pragma once

#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season::Testing {

// No season by default: only the base types, so only a client of another type leaves. A test may switch a
// season on (its type, its client row, its id, whether it takes the lawyers it is shown) or withdraw it again.
class FakeSeasonProceduresFeature : public ISeasonProceduresFeature {
public:
    bool IsFeatureActive() const override { return active; }
    std::string SeasonProcedureType() const override { return active ? seasonType : std::string(); }
    std::vector<std::string> GetProcedureTypes() const override {
        std::vector<std::string> types = BaseTypes();
        if (active && !seasonType.empty()) types.push_back(seasonType);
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

    void CheckLawyerSeasonalProcedure(Zones::IOfficeLawyer& lawyer) override {
        lawyersChecked.push_back(lawyer.FromGacha() ? "spin" : "draft");
        if (active && seasonalLawyers) lawyer.SetSeason(seasonId);
    }

    static std::vector<std::string> BaseTypes() { return {"TRAFFIC", "DIVORCE", "HACKING"}; }
    static bool IsBaseType(const std::string& type) {
        const auto base = BaseTypes();
        return std::find(base.begin(), base.end(), type) != base.end();
    }

    bool active = false;
    std::string seasonType;
    std::string seasonClientId;
    int seasonProceduresFinished = 0;
    std::string seasonId;
    bool seasonalLawyers = false;
    // "spin" or "draft" for each lawyer the rule was shown, in order.
    std::vector<std::string> lawyersChecked;
};

} // namespace Tamsel::Brovan::Season::Testing
