#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Modules/LawyerDraft/Runtime/Primary/DraftStaticModel.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::LawyerDraft {

// A new lawyer's attributes from a draft row, valued at a prestige rank; the lawyers registry asks it.
class ILawyerAttributeGenerator {
public:
    virtual ~ILawyerAttributeGenerator() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // isPremium: a spin lawyer, valued one rank ahead.
    virtual std::vector<LawyerAttributes::AttributeModel> GenerateAttributesFromDraftPrefix(
        const std::string& draftPrefix, bool isPremium) = 0;
    virtual std::vector<LawyerAttributes::AttributeModel> GenerateAttributesFromDraft(
        const DraftStaticModel& draftStaticModel, bool isPremium) = 0;
};

} // namespace Tamsel::Brovan::LawyerDraft
