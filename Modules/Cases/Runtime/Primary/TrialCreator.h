#pragma once

namespace Tamsel::Brovan::Cases {

class CaseModel;

// Gives the prosecutor the lawyer's clues, as the special creator does.
class TrialCreator {
public:
    explicit TrialCreator(CaseModel& model) : model(model) {}

    void CreateTrialData();

private:
    CaseModel& model;
};

} // namespace Tamsel::Brovan::Cases
