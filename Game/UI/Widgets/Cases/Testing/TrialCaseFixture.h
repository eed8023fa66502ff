#pragma once

#include "Game/Cases/BrovanCaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// A case of its own for the trial's widgets and menus: a row with its summary count and prosecutor, and
// lawyer clues "c0".."cN-1" (icon "icon_cN"), the first `investigated` of them investigated.
class TrialCase : public Cases::BrovanCaseController {
public:
    explicit TrialCase(int clues, int investigated = 0, std::int32_t summaryCount = 3, float minProgress = 0.5f)
        : BrovanCaseController(std::make_unique<Brovan::Cases::CaseController>(), nullptr), minProgress(minProgress) {
        auto row = std::make_shared<Brovan::Cases::CaseStaticModel>();
        row->Id = "TEST_CASE";
        row->summaryCount = summaryCount;
        row->prosecutorVisualId = 2;
        Case->Initialize(std::make_unique<Brovan::Cases::CaseModel>(row));
        for (int i = 0; i < clues; ++i) {
            auto clue = std::make_shared<Brovan::Cases::CaseElementStaticModel>();
            clue->Id = "c" + std::to_string(i);
            clue->ClueIcon = "icon_c" + std::to_string(i);
            auto made = Model().AddCaseElementToLawyer(clue);
            if (i < investigated) made->Investigate();
        }
    }

    bool CanGoToTrial() const override { return Model().Progress() >= minProgress; }
    float MinProgressToTrial() const override { return minProgress; }

    std::shared_ptr<Brovan::Cases::CaseElementModel> Clue(int i) const {
        return Model().AllLawyerElements.at("c" + std::to_string(i));
    }

    float minProgress;
};

// The meeting room's side of a trial, recording what the menus ask of it.
struct RecordingTrialData : Brovan::Trial::ITrialCreationData {
    explicit RecordingTrialData(Brovan::Cases::CaseController* trialCase) : trialCase(trialCase) {}
    Brovan::Cases::CaseController* GetCaseController() override { return trialCase; }
    void EndTrial(bool guilty) override { heard.push_back(guilty ? "EndTrial guilty" : "EndTrial not guilty"); }
    void SetUpTrialCharacters() override { heard.push_back("SetUpTrialCharacters"); }
    std::string GetClientIcon() override { return "portrait_special_case_01"; }

    Brovan::Cases::CaseController* trialCase;
    std::vector<std::string> heard;
};

// A turn's answer: "clue <id>" or "pass".
struct RecordingSelection : Brovan::Trial::ITrialPlayerSelection {
    void SelectClue(std::shared_ptr<Brovan::Cases::CaseElementModel> clue) override {
        answers.push_back(clue ? "clue " + clue->Id() : "pass");
    }
    void SelectPass() override { answers.push_back("pass"); }
    std::vector<std::string> answers;
};

} // namespace Tamsel::Brovan::Game::UI::Testing
