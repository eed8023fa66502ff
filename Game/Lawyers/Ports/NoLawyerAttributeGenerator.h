#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/ILawyerAttributeGenerator.h"

namespace Tamsel::Brovan::Game::Lawyers {

// Until the lawyers' attributes are drawn for real: a new lawyer comes without attributes.
class NoLawyerAttributeGenerator : public LawyerDraft::ILawyerAttributeGenerator {
public:
    void Initialize() override {}
    void Dispose() override {}
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraftPrefix(const std::string&,
                                                                                            bool) override {
        return {};
    }
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraft(
        const LawyerDraft::DraftStaticModel&, bool) override {
        return {};
    }
};

} // namespace Tamsel::Brovan::Game::Lawyers
