#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Modules/Cases/Runtime/Primary/CaseElements.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"
#include "Modules/Cases/Runtime/Primary/FilterCaseElement.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases {

// One case: its row, its phase and completion, and its clues, once for the lawyer and once for the prosecutor
// (the same clue objects in both maps).
class CaseModel {
public:
    explicit CaseModel(std::shared_ptr<const CaseStaticModel> row) : StaticModel(std::move(row)) {}
    CaseModel(const CaseModel&) = delete;
    CaseModel& operator=(const CaseModel&) = delete;

    const std::string& Id() const { return StaticModel->Id; }
    std::string Name() const;
    std::string Description() const;
    std::string CaseTypeLabel() const;
    std::string CaseTypeSpriteName() const;
    std::int32_t Season() const { return StaticModel->season; }
    std::vector<std::string> GetCaseSummary() const;
    float Progress() const { return FilterLawyer.Progress(); }
    // The lawyer's clues revealed and not investigated, in map order.
    std::vector<std::shared_ptr<CaseElementModel>> UnInvestigatedElements() const;

    void AddField(const std::string& name, std::shared_ptr<const CaseElementStaticModel> row);
    bool ExistCaseElement(const std::string& id) const { return AllLawyerElements.contains(id); }
    // A new clue of the row, unless the map holds its id already; null then.
    std::shared_ptr<CaseElementModel> AddCaseElementToLawyer(std::shared_ptr<const CaseElementStaticModel> row);
    std::shared_ptr<CaseElementModel> AddCaseElementToProsecutor(std::shared_ptr<const CaseElementStaticModel> row);
    std::size_t GetCasesInvestigated() const { return FilterLawyer.InvestigatedCaseElements().size(); }
    // The lawyer's revealed clues first, each group in its order.
    void OrderLawyerByVisibility();

    std::string CaseImage;
    std::string CaseIcon;
    double Experience = 0.0;
    double Prize = 0.0;
    bool Completed = false;
    eTRIAL_PHASE Phase = eTRIAL_PHASE::FIRST;
    // Never null.
    std::shared_ptr<const CaseStaticModel> StaticModel;
    Json::OrderedMap<std::string, std::shared_ptr<const CaseElementStaticModel>> Fields;
    CaseElements AllLawyerElements;
    CaseElements AllProsecutorElement;
    FilterCaseElement FilterLawyer{AllLawyerElements};
    FilterCaseElement FilterProsecutor{AllProsecutorElement};
};

} // namespace Tamsel::Brovan::Cases
