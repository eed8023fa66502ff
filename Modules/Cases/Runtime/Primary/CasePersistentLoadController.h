#pragma once

#include "Modules/Cases/Runtime/Primary/CasePersistentModel.h"

namespace Tamsel::Brovan::Cases {

class CaseModel;
class ICaseLogger;
class ICasesStaticDataService;

// Reads a record into one case's model, made just before for the same case id.
class CasePersistentLoadController {
public:
    CasePersistentLoadController(CaseModel& model, const ICasesStaticDataService& rows, ICaseLogger& logger)
        : model(model), rows(rows), logger(logger) {}

    // Clues without a row, and prosecutor ids that name no lawyer clue or come again, are skipped and logged.
    void LoadPersistentData(const CasePersistentModel& record);

private:
    CaseModel& model;
    const ICasesStaticDataService& rows;
    ICaseLogger& logger;
};

} // namespace Tamsel::Brovan::Cases
