#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/DraftStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::LawyerDraft {

// The draft rows of a prefix and the pick of one by weight.
class ILawyerDraftService {
public:
    virtual ~ILawyerDraftService() = default;
    // The rows prefix_1, prefix_2, ... up to the first number that has none.
    virtual std::vector<std::shared_ptr<DraftStaticModel>> GetDrafts(const std::string& draftPrefix) const = 0;
    // Null when the prefix has no row numbered 1 (or none of its rows weighs).
    virtual std::shared_ptr<DraftStaticModel> GetRandomDraft(const std::string& draftPrefix) = 0;
};

} // namespace Tamsel::Brovan::LawyerDraft
