#include "Modules/Cases/Runtime/Primary/CaseCreatorSpecial.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Cases/Runtime/Primary/TrialCreator.h"
#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"
#include "Platform/DI/DiContainer.h"

#include <set>
#include <string_view>

namespace Tamsel::Brovan::Cases {

void CaseCreatorSpecial::Inject(Platform::DI::DiContainer& container) {
    staticData = &container.Resolve<ICasesStaticDataService>();
}

eERROR_CODES CaseCreatorSpecial::CreateNewCase(CaseModel& model) {
    const CaseStaticModel& row = *model.StaticModel;
    // Checked whole before anything is added: the trial reads every clue's row, and the last trial plays four
    // clues after the first phase's. A negative first phase, or a clue listed twice (it is added once), would
    // leave the case never ready for its trial.
    if (row.FirstPhaseCluesCount < 0) return eERROR_CODES::INVALID_FIELDS;
    std::set<std::string_view> listed;
    for (const std::string& clueId : row.Clues)
        if (!staticData->GetCaseElementStaticModel(clueId) || !listed.insert(clueId).second)
            return eERROR_CODES::INVALID_CLUE_IN_FIELDS;

    model.AllLawyerElements.clear();
    for (std::size_t i = 0; i < row.Clues.size(); ++i) {
        auto clue = model.AddCaseElementToLawyer(staticData->GetCaseElementStaticModel(row.Clues[i]));
        if (clue && static_cast<long long>(i) >= row.FirstPhaseCluesCount) clue->SetPhase(eTRIAL_PHASE::LAST);
    }
    if (static_cast<long long>(model.AllLawyerElements.size()) <
        static_cast<long long>(row.FirstPhaseCluesCount) + LAST_TRIAL_CLUES) {
        model.AllLawyerElements.clear();
        return eERROR_CODES::NOT_ENOUGH_CLUES;
    }

    TrialCreator(model).CreateTrialData();
    return eERROR_CODES::ALL_OK;
}

} // namespace Tamsel::Brovan::Cases
