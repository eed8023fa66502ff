/*
 * Copies a case's model into a new record without changing the model.
 */
#include "Modules/Cases/Runtime/Primary/CasePersistentSaveController.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"

namespace Tamsel::Brovan::Cases {

namespace {

CaseElementPersistentModel RecordOf(const CaseElementModel& clue) {
    // Filled by position, so this order must match the struct's; swapping the two bools would
    // still compile.
    return {clue.Id(), clue.revealed, clue.investigated, clue.Phase};
}

} // namespace

CasePersistentModel CasePersistentSaveController::GeneratePersistentData() const {
    CasePersistentModel record;
    record.staticId = model.Id();
    record.caseImage = model.CaseImage;
    record.caseIcon = model.CaseIcon;
    record.experience = model.Experience;
    record.prize = model.Prize;
    record.completed = model.Completed;
    record.phase = model.Phase;
    // A field without a row is saved with an empty clue id.
    for (const auto& [name, row] : model.Fields) record.fields.insert_or_assign(name, row ? row->Id : std::string());
    for (const auto& [id, clue] : model.AllLawyerElements) record.allCaseElement.push_back(RecordOf(*clue));
    for (const auto& [id, clue] : model.AllProsecutorElement) {
        // Decided by id: with lawyer clues a, b and prosecutor clues b, c, b is saved as an id and
        // c whole.
        if (model.AllLawyerElements.contains(id))
            record.prosecutorElements.push_back(id);
        else
            record.extraProsecutorElements.push_back(RecordOf(*clue));
    }
    return record;
}

} // namespace Tamsel::Brovan::Cases
