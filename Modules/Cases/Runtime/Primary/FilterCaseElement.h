#pragma once

#include "Modules/Cases/Runtime/Primary/CaseElements.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Cases {

// Views of one clue map, in map order.
class FilterCaseElement {
public:
    // The map outlives the filter (both belong to the case model).
    explicit FilterCaseElement(const CaseElements& elements) : elements(&elements) {}

    std::vector<std::shared_ptr<CaseElementModel>> GetCaseElements() const;
    std::vector<std::shared_ptr<CaseElementModel>> VisibleCaseElements() const;
    std::vector<std::shared_ptr<CaseElementModel>> InvestigatedCaseElements() const;
    // Null when every clue is investigated.
    std::shared_ptr<CaseElementModel> FirstUnInvestigatedClue() const;
    std::shared_ptr<CaseElementModel> FirstUnusedProsecutorClue() const;
    // Investigated clues over all clues; 0 for a map without clues.
    float Progress() const;

private:
    template <class Keep>
    std::vector<std::shared_ptr<CaseElementModel>> Where(Keep keep) const;

    const CaseElements* elements;
};

} // namespace Tamsel::Brovan::Cases
