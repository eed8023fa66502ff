/*
 * Turns a case's model into its save record.
 */
#pragma once

#include "Modules/Cases/Runtime/Primary/CasePersistentModel.h"

namespace Tamsel::Brovan::Cases {

class CaseModel;

// Writes one case's record.
class CasePersistentSaveController {
public:
    explicit CasePersistentSaveController(const CaseModel& model) : model(model) {}

    CasePersistentModel GeneratePersistentData() const;

private:
    // Held by reference, so the model must outlive this object.
    const CaseModel& model;
};

} // namespace Tamsel::Brovan::Cases
