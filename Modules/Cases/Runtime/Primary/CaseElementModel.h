#pragma once

#include "Modules/Cases/Runtime/Primary/CaseElementStaticModel.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Cases {

// One clue of a case: its row, whether it is revealed and investigated, its phase and the marks of the trial
// under way.
class CaseElementModel {
public:
    explicit CaseElementModel(std::shared_ptr<const CaseElementStaticModel> row) : staticModel(std::move(row)) {}

    const std::string& Id() const { return staticModel->Id; }
    std::string Description() const;
    std::string ProsecutorDescription() const;
    std::string DefenseDescription() const { return Description(); }
    bool IsUsable() const { return !UsedByLawyer; }
    bool IsRevealed() const { return revealed; }
    bool IsInvestigated() const { return investigated; }

    void Investigate() { investigated = true; }
    void Reveal() { revealed = true; }
    void Hide() { revealed = false; }
    void SetPhase(eTRIAL_PHASE phase) { Phase = phase; }
    void SetEvidence(std::shared_ptr<CaseElementModel> evidence) { Evidence = std::move(evidence); }
    void SetUsedByProsecutor(bool used) { UsedByProsecutor = used; }
    void SetUsedByLawyer(bool used) { UsedByLawyer = used; }

    // Never null.
    std::shared_ptr<const CaseElementStaticModel> staticModel;
    bool IsField = false;
    bool revealed = true;
    bool investigated = false;
    eTRIAL_PHASE Phase = eTRIAL_PHASE::FIRST;
    // Nothing in the game links a clue to another.
    std::shared_ptr<CaseElementModel> Evidence;
    bool UsedByProsecutor = false;
    bool UsedByLawyer = false;
};

} // namespace Tamsel::Brovan::Cases
