#pragma once

#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"

namespace Tamsel::Brovan::Investigation::Testing {

// A registry without investigations that gives back the record it was last handed, so that a save passes
// through it intact; doubles override what they record.
class HeldRecordInvestigationSystem : public IInvestigationSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    InvestigationSystemPersistentModel GeneratePersistentData() const override { return held; }
    void LoadPersistentData(const InvestigationSystemPersistentModel* record) override {
        if (record) held = *record;
    }
    InvestigationController* IsAnyInvestigationInProgress() const override { return nullptr; }
    bool IsInvestigationUnlocked(const std::string&) const override { return false; }
    InvestigationController* Find(const std::string&) const override { return nullptr; }
    InvestigationController* FindFirst(const Filter&) const override { return nullptr; }
    std::vector<InvestigationController*> FindAll(const Filter&) const override { return {}; }
    const std::vector<std::unique_ptr<InvestigationController>>& Investigations() const override { return none; }

private:
    InvestigationSystemPersistentModel held;
    std::vector<std::unique_ptr<InvestigationController>> none;
};

} // namespace Tamsel::Brovan::Investigation::Testing
