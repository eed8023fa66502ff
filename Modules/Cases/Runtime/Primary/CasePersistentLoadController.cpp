/*
 * Rebuilds a case model from its save record. Plain values are copied, then fields and clues are
 * matched to their static rows by id, and entries that don't fit are logged and skipped so the
 * rest still loads. The lawyer's clues must be restored before the prosecutor's, which are mostly
 * links to them.
 */
#include "Modules/Cases/Runtime/Primary/CasePersistentLoadController.h"

#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Cases/Runtime/Secondary/ICaseLogger.h"
#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"

namespace Tamsel::Brovan::Cases {

namespace {

// Trial marks aren't in the record, so a restored clue starts with both unset.
void Restore(CaseElementModel& clue, const CaseElementPersistentModel& saved) {
    clue.revealed = saved.revealed;
    clue.investigated = saved.investigated;
    clue.Phase = saved.phase;
}

} // namespace

void CasePersistentLoadController::LoadPersistentData(const CasePersistentModel& record) {
    model.CaseImage = record.caseImage;
    model.CaseIcon = record.caseIcon;
    model.Experience = record.experience;
    model.Prize = record.prize;
    model.Phase = record.phase;
    model.Completed = record.completed;

    // Emptied first, since adding only replaces equal names and would keep fields the record
    // lacks.
    model.Fields.clear();
    for (const auto& [name, clueId] : record.fields) {
        auto row = rows.GetCaseElementStaticModel(clueId);
        if (!row) {
            logger.LogMessage("#cases# the saved field " + name + " names no clue row (" + clueId + "), skipped");
            continue;
        }
        model.AddField(name, std::move(row));
    }

    // A saved clue without a row has nothing to show or play; it is dropped rather than kept half-made.
    auto addSaved = [&](CaseElements& elements, const CaseElementPersistentModel& saved, const char* side) {
        auto row = rows.GetCaseElementStaticModel(saved.staticId);
        if (!row) {
            logger.LogMessage(std::string("#cases# the saved ") + side + " clue " + saved.staticId +
                              " has no clue row, skipped");
            return;
        }
        // The first entry with an id wins; a later one would replace its state.
        if (elements.contains(saved.staticId)) {
            logger.LogMessage(std::string("#cases# the saved ") + side + " clue " + saved.staticId +
                              " comes again, skipped");
            return;
        }
        auto clue = std::make_shared<CaseElementModel>(std::move(row));
        Restore(*clue, saved);
        elements.insert_or_assign(saved.staticId, std::move(clue));
    };

    model.AllLawyerElements.clear();
    for (const CaseElementPersistentModel& saved : record.allCaseElement)
        addSaved(model.AllLawyerElements, saved, "lawyer");

    model.AllProsecutorElement.clear();
    for (const std::string& id : record.prosecutorElements) {
        // With lawyer clues a and b and saved ids b, x, b, only the first b is added; x and the
        // second b are logged.
        auto lawyers = model.AllLawyerElements.find(id);
        if (lawyers == model.AllLawyerElements.end() || model.AllProsecutorElement.contains(id)) {
            logger.LogMessage("#cases# the saved prosecutor clue " + id + " is no lawyer clue or comes again, skipped");
            continue;
        }
        // Shares the lawyer's object, so a change made through one map shows in the other.
        model.AllProsecutorElement.insert_or_assign(id, lawyers->second);
    }
    // These clues get objects of their own. They come after the shared ones, so an id already
    // linked above is skipped, and a mixed order isn't kept.
    for (const CaseElementPersistentModel& saved : record.extraProsecutorElements)
        addSaved(model.AllProsecutorElement, saved, "prosecutor");
}

} // namespace Tamsel::Brovan::Cases
