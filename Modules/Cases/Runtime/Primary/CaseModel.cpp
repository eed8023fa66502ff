/*
 * Holds a case's clues in two ordered maps and builds its text keys from the row. New clues enter
 * a map through one helper that refuses a null row or a repeated id. Lists and reordering follow
 * map order, which therefore decides the order clues are offered in.
 */
#include "Modules/Cases/Runtime/Primary/CaseModel.h"

#include "Modules/Cases/Runtime/Primary/CaseTexts.h"
#include "Platform/Common/TextCase.h"

namespace Tamsel::Brovan::Cases {

namespace {

std::shared_ptr<CaseElementModel> AddNew(CaseElements& elements, std::shared_ptr<const CaseElementStaticModel> row) {
    // Null is tested first because the id is read from the row. A repeated id keeps the existing
    // clue and its progress.
    if (!row || elements.contains(row->Id)) return nullptr;
    auto clue = std::make_shared<CaseElementModel>(row);
    elements.insert_or_assign(row->Id, clue);
    return clue;
}

} // namespace

std::string CaseModel::Name() const { return CaseTexts::Get(Id() + "_NAME"); }

std::string CaseModel::Description() const { return CaseTexts::Get(Id() + "_DESC"); }

std::string CaseModel::CaseTypeLabel() const {
    // A SPECIAL case reads UI_CASE_SPECIAL from the "UI" texts.
    return CaseTexts::Get("UI_CASE_" + Platform::ToUpperAscii(ToString(StaticModel->type)), "UI");
}

std::string CaseModel::CaseTypeSpriteName() const {
    return "icon_case_" + Platform::ToLowerAscii(ToString(StaticModel->type));
}

std::vector<std::string> CaseModel::GetCaseSummary() const {
    std::vector<std::string> lines;
    // Keys count from 0: a count of 3 reads _SUMMARY_0 to _SUMMARY_2, and zero or less gives no
    // lines.
    for (std::int32_t i = 0; i < StaticModel->summaryCount; ++i)
        lines.push_back(CaseTexts::Get(Id() + "_SUMMARY_" + std::to_string(i)));
    return lines;
}

std::vector<std::shared_ptr<CaseElementModel>> CaseModel::UnInvestigatedElements() const {
    std::vector<std::shared_ptr<CaseElementModel>> result;
    for (const auto& [id, clue] : AllLawyerElements)
        if (!clue->investigated && clue->revealed) result.push_back(clue);
    return result;
}

void CaseModel::AddField(const std::string& name, std::shared_ptr<const CaseElementStaticModel> row) {
    // Unlike clues, a repeated name takes the new row.
    Fields.insert_or_assign(name, std::move(row));
}

std::shared_ptr<CaseElementModel> CaseModel::AddCaseElementToLawyer(std::shared_ptr<const CaseElementStaticModel> row) {
    return AddNew(AllLawyerElements, std::move(row));
}

std::shared_ptr<CaseElementModel> CaseModel::AddCaseElementToProsecutor(
    std::shared_ptr<const CaseElementStaticModel> row) {
    return AddNew(AllProsecutorElement, std::move(row));
}

void CaseModel::OrderLawyerByVisibility() {
    CaseElements ordered;
    // Two passes keep each group's order: a, hidden b, c becomes a, c, b. The clue objects are
    // shared, not copied, so the prosecutor's map still points to the same ones.
    for (bool revealed : {true, false})
        for (const auto& [id, clue] : AllLawyerElements)
            if (clue->revealed == revealed) ordered.insert_or_assign(id, clue);
    AllLawyerElements = std::move(ordered);
}

} // namespace Tamsel::Brovan::Cases
