#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributePersistentModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeePersistentModel.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobSaveModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// A hired lawyer or a draft candidate: the employee's record, then its salary, its running procedure job, its
// attributes, and the spin's exchange id and the season it serves.
struct LawyerPersistentModel : Brovan::Employees::EmployeePersistentModel {
    double baseSalary = 0.0;
    // Null while the lawyer works on no procedure.
    std::optional<Tamsel::TimedJobs::TimedJobSaveModel> job;
    std::vector<Brovan::LawyerAttributes::AttributePersistentModel> attributes;
    std::string exchangeId;
    std::string season;

    static void Describe(Json::Members<LawyerPersistentModel>& m) {
        m.Base<Brovan::Employees::EmployeePersistentModel>();
        m("baseSalary", &LawyerPersistentModel::baseSalary);
        m("job", &LawyerPersistentModel::job);
        m("attributes", &LawyerPersistentModel::attributes);
        m("exchangeId", &LawyerPersistentModel::exchangeId);
        m("season", &LawyerPersistentModel::season);
    }
};

// A draft candidate not hired yet, with the offer it was made.
struct LawyerDraftCandidatePersistentModel {
    LawyerPersistentModel lawyer;
    bool offerReceived = false;
    bool hired = false;
    double offerReceivedAmount = 0.0;

    static void Describe(Json::Members<LawyerDraftCandidatePersistentModel>& m) {
        m("lawyer", &LawyerDraftCandidatePersistentModel::lawyer);
        m("offerReceived", &LawyerDraftCandidatePersistentModel::offerReceived);
        m("hired", &LawyerDraftCandidatePersistentModel::hired);
        m("offerReceivedAmount", &LawyerDraftCandidatePersistentModel::offerReceivedAmount);
    }
};

// The hiring draft: its candidates, the time to its next refresh and its video refreshes.
struct LawyerDraftSystemPersistentModel {
    std::vector<LawyerDraftCandidatePersistentModel> candidates;
    float timeLeft = 0.0f;
    std::int32_t videosLeft = 0;
    std::int32_t lastTimestamp = 0;

    static void Describe(Json::Members<LawyerDraftSystemPersistentModel>& m) {
        m("candidates", &LawyerDraftSystemPersistentModel::candidates);
        m("timeLeft", &LawyerDraftSystemPersistentModel::timeLeft);
        m("videosLeft", &LawyerDraftSystemPersistentModel::videosLeft);
        m("lastTimestamp", &LawyerDraftSystemPersistentModel::lastTimestamp);
    }
};

// The hired lawyers, in the registry's order, and the hiring draft.
struct LawyersSystemPersistentModel {
    std::vector<LawyerPersistentModel> hiredLawyers;
    LawyerDraftSystemPersistentModel lawyerDraft;

    static void Describe(Json::Members<LawyersSystemPersistentModel>& m) {
        m("hiredLawyers", &LawyersSystemPersistentModel::hiredLawyers);
        m("lawyerDraft", &LawyersSystemPersistentModel::lawyerDraft);
    }
};

} // namespace Tamsel::Brovan::Game
