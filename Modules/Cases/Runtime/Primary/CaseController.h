#pragma once

#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Cases/Runtime/Primary/CasePersistentSubController.h"
#include "Modules/Cases/Runtime/Primary/eERROR_CODES.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class ICaseEventListener;
class ICaseLogger;
class ICasesStaticDataService;

// Drives one case: investigates its clues one at a time, switches its phase, completes it, and saves and
// loads it through its persistence sub-controller.
class CaseController {
public:
    virtual ~CaseController() = default;

    void Inject(Platform::DI::DiContainer& container);

    // Keeps the model and hands it to the persistence sub-controller.
    virtual void Initialize(std::unique_ptr<CaseModel> model);
    // The first clue not investigated; null (logged) when there is none.
    virtual std::shared_ptr<CaseElementModel> Investigate();
    // That clue when it is revealed and not investigated; null (logged) otherwise. The phase is not checked.
    virtual std::shared_ptr<CaseElementModel> Investigate(const std::string& clueId);
    virtual void CompleteCase();
    // The case's phase; the clues keep their own.
    virtual void SetPhase(eTRIAL_PHASE phase);

    // Null before Initialize.
    CaseModel* Model() const { return model.get(); }
    eERROR_CODES LastError = eERROR_CODES::ALL_OK;
    void SetListener(ICaseEventListener* value) { listener = value; }
    // Drops the listener.
    void Dispose() { listener = nullptr; }
    // Clears every clue's trial marks, before each trial.
    void ResetUsedClues();
    CasePersistentSubController& PersistentService() { return *persistent; }

protected:
    // Marks the clue investigated and tells the listener.
    std::shared_ptr<CaseElementModel> InvestigateClue(std::shared_ptr<CaseElementModel> clue);
    std::shared_ptr<CaseElementModel> NothingToInvestigate();

    const ICasesStaticDataService* staticData = nullptr;
    ICaseLogger* logger = nullptr;
    std::unique_ptr<CaseModel> model;

private:
    std::unique_ptr<CasePersistentSubController> persistent = std::make_unique<CasePersistentSubController>();
    ICaseEventListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Cases
