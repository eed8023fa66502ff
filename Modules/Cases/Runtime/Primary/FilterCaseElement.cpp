/*
 * Selects clues from one clue map by their marks, walking it in map order, so the first match
 * follows that order too. Nothing is cached: a call reads the marks as they are then. The results
 * hold the map's own clue objects, so a change made through them shows in the map.
 */
#include "Modules/Cases/Runtime/Primary/FilterCaseElement.h"

namespace Tamsel::Brovan::Cases {

template <class Keep>
std::vector<std::shared_ptr<CaseElementModel>> FilterCaseElement::Where(Keep keep) const {
    std::vector<std::shared_ptr<CaseElementModel>> result;
    for (const auto& [id, clue] : *elements)
        if (keep(*clue)) result.push_back(clue);
    return result;
}

std::vector<std::shared_ptr<CaseElementModel>> FilterCaseElement::GetCaseElements() const {
    return Where([](const CaseElementModel&) { return true; });
}

std::vector<std::shared_ptr<CaseElementModel>> FilterCaseElement::VisibleCaseElements() const {
    return Where([](const CaseElementModel& clue) { return clue.revealed; });
}

std::vector<std::shared_ptr<CaseElementModel>> FilterCaseElement::InvestigatedCaseElements() const {
    return Where([](const CaseElementModel& clue) { return clue.investigated; });
}

std::shared_ptr<CaseElementModel> FilterCaseElement::FirstUnInvestigatedClue() const {
    for (const auto& [id, clue] : *elements)
        if (!clue->investigated) return clue;
    return nullptr;
}

std::shared_ptr<CaseElementModel> FilterCaseElement::FirstUnusedProsecutorClue() const {
    for (const auto& [id, clue] : *elements)
        if (!clue->UsedByProsecutor) return clue;
    // Null for an empty map as well as when the prosecutor has used all clues.
    return nullptr;
}

float FilterCaseElement::Progress() const {
    // Avoids dividing zero by zero; 6 investigated of 10 gives 0.6.
    if (elements->empty()) return 0.0f;
    return static_cast<float>(InvestigatedCaseElements().size()) / static_cast<float>(elements->size());
}

} // namespace Tamsel::Brovan::Cases
