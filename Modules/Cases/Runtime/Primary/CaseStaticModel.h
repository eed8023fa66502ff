#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Cases/Runtime/Primary/eTYPE.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Cases {

// A case, a row of the game-data sheet "cases".
struct CaseStaticModel {
    virtual ~CaseStaticModel() = default;

    // Its part after the first "_" is a number: the special client's visual.
    std::string Id;
    eTYPE type = eTYPE::BAD_TYPE;
    // The case's clues in order: the first FirstPhaseCluesCount belong to the first trial, the rest to the last.
    std::vector<std::string> Clues;
    // The id of the case's controller, creator and trial controller.
    std::string Controller;
    std::string courtName;
    std::int32_t prosecutorVisualId = 0;
    // Clues of the first trial, and its number of turns.
    std::int32_t FirstPhaseCluesCount = 0;
    std::int32_t summaryCount = 0;
    std::int32_t season = 0;
    // Dialog scripts of which one, drawn at random, opens a trial; "-" first means none.
    std::vector<std::string> StartDialogs;
    std::string BreakDialog;
    std::string EndDialog;

    static void Describe(Json::Members<CaseStaticModel>& m) {
        m("id", &CaseStaticModel::Id);
        m.Property(
            "type", [](const CaseStaticModel& row) { return std::string(ToString(row.type)); },
            [](CaseStaticModel& row, std::string text) { row.type = ParseCaseType(text); });
        m("clues", &CaseStaticModel::Clues);
        m("controller", &CaseStaticModel::Controller);
        m("court_name", &CaseStaticModel::courtName);
        m("prosecutor_visual", &CaseStaticModel::prosecutorVisualId);
        m("phase_clues", &CaseStaticModel::FirstPhaseCluesCount);
        m("summary_count", &CaseStaticModel::summaryCount);
        m("season", &CaseStaticModel::season);
        m("start_dialogs", &CaseStaticModel::StartDialogs);
        m("break_dialog", &CaseStaticModel::BreakDialog);
        m("end_dialog", &CaseStaticModel::EndDialog);
    }
};

} // namespace Tamsel::Brovan::Cases
